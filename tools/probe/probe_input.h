#pragma once

#include "search_position.h"

#include <istream>
#include <optional>
#include <string>

// A position as the probe reads it, with the level to choose at.
struct TProbeInput {
    TSearchPosition Position;
    int Level = 3;
};

// The whole word as a decimal integer, if it is one.
std::optional<int> IntegerOf(const std::string& word);

// Reads a position:
//   home W H                 1..4 each; N = W * H
//   mover S x,y x,y ...      side value and exactly N cells, in list order
//   opponent T x,y ...       the other side value and its N cells
//   targets bottom-right     the mover's target home (or top-left)
//   level L                  1..3, 3 when left out
// Blank lines and lines starting with # are skipped. On bad input returns
// nothing and sets error to a one-line message naming the line.
std::optional<TProbeInput> ReadProbeInput(std::istream& in, std::string& error);
