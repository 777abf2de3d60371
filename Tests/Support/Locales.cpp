/*
 * Builds a locale folder from a link to the system's C.utf8 and a Latin-1 locale compiled by
 * localedef.
 */
#include "Tests/Support/Locales.h"

#include <filesystem>

#include "Tests/Support/Program.h"

std::string makeLocales(const TempFolder& folder) {
    const std::string locales = folder / "locales";
    std::filesystem::create_directories(locales);
    std::error_code none;
    std::filesystem::create_directory_symlink("/usr/lib/locale/C.utf8", locales + "/C.utf8", none);
    const Finished made = runProgram({"localedef", "-i", "en_US", "-f", "ISO-8859-1", locales + "/en_US.ISO-8859-1"},
                                     {.joinErrors = true});
    // exists() follows the link, so a link to a system locale that is not there counts as a
    // failure.
    return made.status == 0 && !none && std::filesystem::exists(locales + "/C.utf8/LC_CTYPE") ? locales : "";
}
