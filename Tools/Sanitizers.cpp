// Linked into every sanitized program, so that it needs no environment variables.
extern "C" {

// The JVM raises and handles segmentation faults of its own. The leak check crashes, now and then, on its guess at
// the thread-local data of the GL driver.
const char* __asan_default_options() { return "handle_segv=0:intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The JVM and Mesa never free their memory, nor does the message bus that SDL opens on an X display; and the C library
// loses the list of folders that it makes of LOCPATH, which only tests set, in newlocale() and in a setlocale() that
// fails. Nothing else is excused.
const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\n"
           "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\nleak:__argz_add_sep\n";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }
}
