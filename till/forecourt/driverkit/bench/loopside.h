#pragma once

namespace qem::till::forecourt::driverkit::bench {

// Loop A on COM1, loop B on COM2.
enum class LoopSide { A, B };

}  // namespace qem::till::forecourt::driverkit::bench
