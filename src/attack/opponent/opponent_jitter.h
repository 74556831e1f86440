#pragma once
// The random nudge that makes a generated opponent differ from the player's own hotel.

// The value moved up or down by whole steps: a draw between -22 and 22 plus the opponent
// difficulty times weight, each 100 of it one likely step. At difficulty 0 it moves at most
// one step, up or down each with chance 5.5 %.
double opponentJitter(double value, double weight);
