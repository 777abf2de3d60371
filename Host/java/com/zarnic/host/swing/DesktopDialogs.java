package com.zarnic.host.swing;

import com.zarnic.host.NativeGame;
import java.awt.Toolkit;
import java.awt.Window;

// A card over the game's window is, to the desktop, a dialog of that window, as the desktop's own dialogs are: a window
// manager keeps it above the game alone, hides and shows it with the game, and shows no task of its own for it. Java's
// toolkit knows no window of another program as an owner, and takes the owner back from a window that it thinks has
// none whenever a window manager shows, hides or minimises it, so it is given back each time the cards follow the
// game's window. Swing's thread only.
final class DesktopDialogs {
    // Whether the toolkit's library that names its windows on X could be loaded.
    private static Boolean canName;

    private DesktopDialogs() {}

    // Before the window is first shown, as a window manager reads what a window is as it comes. Gives the dialog's X
    // window, or 0 if it cannot be made the game's dialog.
    static long adopt(Window window) {
        if (!canName())
            return 0;
        window.addNotify();
        // The window is made on X before it is named there.
        Toolkit.getDefaultToolkit().sync();
        return NativeGame.adoptDialog(window);
    }

    // The toolkit names the window's kind again as it shows it.
    static void adoptAgain(Window window) {
        Toolkit.getDefaultToolkit().sync();
        NativeGame.adoptDialog(window);
    }

    static void keep(long dialog) {
        if (dialog != 0)
            NativeGame.keepDialog(dialog);
    }

    static boolean hasKeys(long dialog) {
        return dialog != 0 && NativeGame.dialogHasKeys(dialog);
    }

    private static boolean canName() {
        if (canName == null) {
            try {
                System.loadLibrary("jawt");
                canName = true;
            } catch (UnsatisfiedLinkError | SecurityException missing) {
                NativeGame.log("dialog", "The cards cannot be made dialogs of the game's window: " + missing);
                canName = false;
            }
        }
        return canName;
    }
}
