#pragma once
// The up-down control beside a number box: Up and Down step the number within a range that the
// owner may change at any time.

#include <functional>

class QLineEdit;

namespace qem::widgets {

enum class UpDownEnds { Stop, Wrap };

// `maximum` is asked at each step; a range whose maximum is below `minimum` does not step.
void attachUpDownKeys(QLineEdit* box, int minimum, std::function<int()> maximum, UpDownEnds ends);

}  // namespace qem::widgets
