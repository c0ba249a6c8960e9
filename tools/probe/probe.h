#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The probe's whole run: reads a position from in and answers the command
// in arguments (the words after the program name) on out. Returns the exit
// status: 0; 2 with a one-line message on err for bad input or usage; 1 with
// a message on err when the answer could not be written.
int RunProbe(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err);
