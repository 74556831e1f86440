#pragma once
// A saved count used as an index or a picture number: a damaged value (out of range or not
// a number) is held to lo..hi, so it can neither overrun a table nor flood a layer.
inline int heldIndex(double v, int lo, int hi) { return v >= lo ? (v <= hi ? int(v) : hi) : lo; }
