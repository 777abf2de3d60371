#pragma once

// The application-init hook, called from the library's load entry. It creates the one application delegate.
void appInit();
