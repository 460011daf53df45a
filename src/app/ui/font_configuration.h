#pragma once

// Loads the font configuration Qt draws its text with, where that is
// fontconfig (Linux, the BSDs); elsewhere does nothing. Fontconfig's
// configuration (some sixty XML files and its caches) is the largest single
// piece of a Qt window's start, and it is the same whichever thread loads it:
// the program loads it on a thread of its own while the window system
// connects, and Qt then finds it loaded.
//
// Whatever measures text must wait for it: fontconfig does not wait for a
// loading under way, it loads a second copy alongside.
void LoadFontConfiguration();
