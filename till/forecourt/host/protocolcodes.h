#pragma once
// The thirteen protocol codes of PumpConf's PumpType, the driver each is polled by and what the
// poll dispatch does around that driver's poll.

#include <chrono>
#include <optional>
#include <string_view>

namespace qem {

// Each value names one driver instance; several protocol codes may share one.
enum class PumpDriverId {
    TokheimA,      // TFrmTokA
    TokheimB,      // TfrmTokB
    Gilbarco,      // TfrmGilProt
    GilbarcoB,     // TfrmGilProtB
    AgwSpd,        // TfrmAgwSpd
    AgwSpd17,      // TfrmAgwSpd17
    WayneDirect,   // TfrmWayneDirect
    WayneDirectB,  // TfrmWayneDirectB
    WayneM70,      // TfrmWayneM70
    PetroTec,      // TFrmPetroTecMuliplexer
};

// The tag readers that an interface of Proto.Ini may open.
enum class TagReaderId {
    QemTagging,  // TFrmQemTagging
    IMDTag,      // TfrmIMDTag
    MivoTag,     // TfrmMivoTag
};

std::string_view driverName(PumpDriverId id);
std::string_view driverName(TagReaderId id);

inline constexpr int NoProtocol = 0;
inline constexpr int FirstProtocol = 1;
inline constexpr int LastProtocol = 13;

struct ProtocolRule {
    int code = NoProtocol;
    std::string_view pumpType;  // PumpConf's text, compared exactly
    PumpDriverId driver{};
    bool connectBeforePoll = false;  // opens the driver's port on the pump's interface when closed
    std::optional<PumpDriverId> closeBeforePoll;  // a driver sharing the port, closed first
    std::chrono::milliseconds pauseAfterPoll{0};
};

// The code of a PumpType text; NoProtocol when it matches none (case and blanks count).
int protocolCode(std::string_view pumpType);

// The rule of codes 1..13; nothing for NoProtocol or any other number.
const ProtocolRule* protocolRule(int code);

}  // namespace qem
