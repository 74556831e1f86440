#pragma once
// The picture of the start of the game: the title over a small hotel in the evening sky,
// with the loading bar in its track below.
namespace rt {
class Draw;
}

// percent fills the bar (0 to 100); dots (0 to 3) follow "Loading".
void drawLoadingScreen(rt::Draw& d, double percent, int dots);
