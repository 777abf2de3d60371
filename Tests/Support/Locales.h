#pragma once

#include <string>

#include "Tests/Support/TempFolder.h"

// A folder of locales, for LOCPATH, in which the system has C.UTF-8 and en_US.ISO-8859-1, made for the test, and no
// other: fr_FR.UTF-8 is not there, as on a machine that was never given it. Empty if a locale cannot be made here.
std::string makeLocales(const TempFolder& folder);

// A folder's name that is text in UTF-8, and one that is text only in Latin-1.
constexpr const char* kAccented = "G\xc3\xa2teau shop";
constexpr const char* kLatin1 = "G\xe2teau";

// Why a test that needs them is skipped.
constexpr const char* kNoLocales = "localedef cannot make en_US.ISO-8859-1 here: the locales package is missing";
