#pragma once
// What a pump is doing as the till sees it. The drivers, the posting and the pre-pay window work
// on the state; its status word ("Idle", "Call", "Disp" ...) is made of it only where a state is
// shown on a tile or stored in a pump file, and read back from a stored word.

#include <optional>
#include <string_view>

namespace qem::till::forecourt {

enum class DispenserState {
    None,      // no status yet, or an answer that gives none
    Idle,
    Call,      // nozzle lifted, waiting to be authorised
    PPay,      // authorised, not delivering yet
    Auth,      // authorised by the till, not yet lifted
    Disp,      // delivering
    Dispens,   // the pump ended the delivery itself
    Money,     // the delivery has ended; its sale can be read
    Sale,      // the pump holds a sale (Tokheim, AGW)
    Stop,
    Init,      // the pump asks for its price (Tokheim)
    Alone,     // stand-alone mode (AGW)
    Error,
    Disabled,  // switched off in its pump file: not polled
    Price,     // a price download is under way
    Var,       // a totaliser variance (the tile's second text tells which)
};

// Its status word; empty for None.
std::string_view stateWord(DispenserState state);
// The state of a stored or shown word; nothing for a word no state has.
std::optional<DispenserState> stateOfWord(std::string_view word);

}  // namespace qem::till::forecourt
