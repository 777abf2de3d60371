// The fragment programs that stamp a brush. Each reads the brush at `v_texCoord`, and finds the same spot in another
// picture from that picture's `v_texCoord_...` (the brush's top-left corner in its pixels) and `v_texSize_...`.
#pragma once

// Copies the target, or erases.
extern const char* const smearPositonTextureColor_frag;
// The same, but only where a stencil allows.
extern const char* const SmearClippingPositonTextureColor_frag;
extern const char* const SmearClippingBonePositonTextureColor_frag;
// Copies the target where a map has one colour.
extern const char* const SmearSegmentPositonTextureColor_frag;
