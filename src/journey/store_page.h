#pragma once
// The game's page in the platform's store, for rating and feedback.

// Opens the Android store page on Android and the iOS one on every other system; both
// addresses come from the settings.
void openGameStorePage();
