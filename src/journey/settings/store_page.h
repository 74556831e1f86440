#pragma once
// The game's page in the platform's store, for rating and feedback.

// Opens the Android store page on Android and the iOS one on every other system; both
// addresses come from the settings (on the desktop --android-store-page, --ios-store-page).
void openGameStorePage();

// What a tap says when the build has no address for this system.
inline constexpr const char* noStorePageText = "No store page is set";
