#pragma once

namespace engine {

// A GL driver compiles code for each way of drawing when it first meets it. Without a GPU that takes two frames' time
// apiece, until the driver has kept the result on disk. This draws a speck in each of the usual ways, so that the
// wait comes now and not in the middle of play. Call it between frames; the next one paints over the specks.
void rehearseDrawing();

}  // namespace engine
