#pragma once
// A rule a response line's value meets, held once: the line dialog takes only what it takes, and
// the line check refuses by its field a line a file brought in that it refuses.

#include <string>

namespace kvad::orderresponse {

// A discount: none, or a number with either separator (the dialog tidies it into the user's form,
// a file's or an order's is read into it; one past the reach of a number stays as given and is
// none).
bool IsLineDiscount(const std::string& text);

}  // namespace kvad::orderresponse
