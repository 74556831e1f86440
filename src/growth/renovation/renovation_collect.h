#pragma once
// What collecting a finished renovation gives the live hotel: the gift chest, a star (and a
// level at the sixth), the higher achievement requirement, the grown profit factor and the
// skin bar with its skins. Written to the save file at once.
void collectRenovation();
