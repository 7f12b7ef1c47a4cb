/*
 * Keeps what each pump's tile shows, as plain data. The Show methods turn status words, stack
 * counts, pre-payments and errors into edits of one tile, and these go through change(), which
 * stores a tile and calls OnTileChanged only when it really differs. Status, notice and posting
 * error are stored apart from one another, so a poll can go on updating the status beneath a
 * message. view() puts them together for display, with the posting error above the notice and the
 * notice above the status.
 */
#include "till/forecourt/ui/tilestate.h"

#include <array>
#include <optional>
#include <string_view>

namespace qem::till::forecourt {

namespace {

// What a status does to the stored caption: leave it, replace it with the second text, or put the
// pump's name back.
enum class TileCaption { Keep, SecondText, PumpName };

struct StatusRow {
    std::string_view word;
    TileCaption caption;
    // Unset leaves the colour from before, so the red of Error lasts through a Call until Idle
    // turns it black.
    std::optional<TColor> colour;
    std::string_view picture;  // empty: chosen from the second text ("Var")
};

// "Sale" has no picture of its own and shows the pre-pay one.
constexpr std::array tileStatusRows{
    StatusRow{"Disabled", TileCaption::Keep, std::nullopt, "disable.bmp"},
    StatusRow{"Auth", TileCaption::Keep, std::nullopt, "Auth.bmp"},
    StatusRow{"Money", TileCaption::SecondText, std::nullopt, "Money.bmp"},
    StatusRow{"Error", TileCaption::Keep, clRed, "error.bmp"},
    StatusRow{"Idle", TileCaption::PumpName, clBlack, "Idle.bmp"},
    StatusRow{"Var", TileCaption::SecondText, std::nullopt, ""},
    StatusRow{"Call", TileCaption::Keep, std::nullopt, "Call.bmp"},
    StatusRow{"Disp", TileCaption::SecondText, std::nullopt, "Disp.bmp"},
    StatusRow{"Price", TileCaption::Keep, std::nullopt, "Price.bmp"},
    StatusRow{"PPay", TileCaption::Keep, std::nullopt, "PPay.bmp"},
    StatusRow{"Alone", TileCaption::Keep, std::nullopt, "Alone.bmp"},
    StatusRow{"Sale", TileCaption::Keep, std::nullopt, "PPay.bmp"},
};

constexpr std::string_view tilePostingErrorPicture = "error.bmp";
// Must stay the same word as in the table above, since view() compares the stored status with it.
constexpr std::string_view tileOfflineStatus = "Error";  // what a pump that stopped answering shows
constexpr int tileLastNumberedPump = 16;  // pre-pay marks and error codes reach pumps 1 to 16
constexpr int tileLastSingleDigitPump = 9;

// Matches the word exactly, case included, and gives null for an unknown one. The row belongs to
// the constant table, so the pointer stays valid.
const StatusRow* findStatusRow(const std::string& status)
{
    for (const auto& row : tileStatusRows)
        if (row.word == status)
            return &row;
    return nullptr;
}

// Tiles are indexed by pump number itself, so 0 is not a pump and MaxPumps is the last one.
bool isTilePump(int pump) { return pump >= 1 && pump <= static_cast<int>(domain::pumpfile::MaxPumps); }

// A price download happens while the pump rests at Idle: a notice shown then stays with the Idle.
std::string noticeStatusOf(const std::string& status)
{
    return status == "Price" ? std::string("Idle") : status;
}

std::string variancePicture(const std::string& text)
{
    if (text == "VTote Call")
        return "VarC.bmp";
    if (text == "VTote Init")
        return "VarI.bmp";
    // Empty means no picture for this text, which ShowPumpStatus takes as a reason to keep the one
    // already shown.
    return {};
}

}  // namespace

std::string pumpCaption(int pump) { return "Pump " + std::to_string(pump); }

// Empty both for an unknown word and for "Var" with a text that has no picture.
std::string statusPicture(const std::string& status, const std::string& text)
{
    const StatusRow* row = findStatusRow(status);
    if (!row)
        return {};
    return row->picture.empty() ? variancePicture(text) : std::string(row->picture);
}

PumpTiles::PumpTiles()
{
    for (int pump = 1; pump <= static_cast<int>(domain::pumpfile::MaxPumps); ++pump) {
        tiles_[pump].caption = pumpCaption(pump);
        tiles_[pump].captionColor = pump <= tileLastNumberedPump ? clRed : clBlack;
    }
}

// Edits a copy and compares it with the stored tile, so a repeated poll causes no repaint. The
// tile is stored before OnTileChanged runs, so a handler that asks for view() gets the new state.
// False means either a pump out of range or nothing changed.
bool PumpTiles::change(int pump, const std::function<void(PumpTileState&)>& edit)
{
    if (!isTilePump(pump))
        return false;
    PumpTileState edited = tiles_[pump];
    edit(edited);
    if (edited == tiles_[pump])
        return false;
    tiles_[pump] = std::move(edited);
    if (OnTileChanged)
        OnTileChanged(pump);
    return true;
}

bool PumpTiles::ShowPumpStatus(const std::string& status, const std::string& text, int pump)
{
    const StatusRow* row = findStatusRow(status);
    if (!row)
        return false;
    return change(pump, [&](PumpTileState& tile) {
        tile.shown = true;
        tile.status = status;
        // A notice lasts as long as the pump stays at the status it was given for: one given at
        // Price survives Idle, and a Call removes it.
        if (!tile.notice.empty() && noticeStatusOf(status) != tile.noticeStatus)
            tile.notice.clear();
        if (row->caption == TileCaption::SecondText)
            tile.caption = text;
        else if (row->caption == TileCaption::PumpName)
            tile.caption = pumpCaption(pump);
        if (row->colour)
            tile.captionColor = *row->colour;
        if (const std::string picture = statusPicture(status, text); !picture.empty())
            tile.picture = picture;
    });
}

// Acts only when word and count agree: "Stack" with at least 1, or "UnStack" with exactly 0. The
// colour is checked first, so an unknown one makes even an "UnStack" do nothing.
bool PumpTiles::ShowStackState(const std::string& state, const std::string& colour, int pump, int count,
                               const std::string& symbol)
{
    std::optional<TColor> indicatorColor;
    if (colour == "Red")
        indicatorColor = clRed;
    else if (colour == "Yellow")
        indicatorColor = clYellow;
    if (!indicatorColor)
        return false;
    if (state == "Stack" && count >= 1)
        return change(pump, [&](PumpTileState& tile) {
            tile.indicatorText = symbol;
            tile.indicatorColor = *indicatorColor;
            tile.indicatorVisible = true;
        });
    if (state == "UnStack" && count == 0)
        return change(pump, [](PumpTileState& tile) { tile.indicatorVisible = false; });
    return false;
}

bool PumpTiles::ShowPrePay(const std::string& kind, int pump, const std::string& text)
{
    // Just the upper limit is checked here; zero and negative pumps are turned away by change().
    if (pump > tileLastNumberedPump)
        return false;
    const bool turnsColour = pump <= tileLastSingleDigitPump;
    if (kind == "PrePay")
        return change(pump, [&](PumpTileState& tile) {
            // For pump 7 and "20.00" this gives "7 20.00". As that is not the pump's name, view()
            // shows it as the detail beneath the name.
            tile.caption = std::to_string(pump) + " " + text;
            if (turnsColour)
                tile.captionColor = clRed;
        });
    if (kind == "NoPay")
        return change(pump, [&](PumpTileState& tile) {
            tile.caption = pumpCaption(pump);
            if (turnsColour)
                tile.captionColor = clBlack;
        });
    return false;
}

bool PumpTiles::ShowPumpErrorCode(int pump, int code)
{
    if (pump > tileLastNumberedPump)
        return false;
    // Colour and picture stay as they are. The text lasts until something else sets the caption,
    // such as Idle or a running amount.
    return change(pump, [&](PumpTileState& tile) { tile.caption = "Error " + std::to_string(code); });
}

// Kept in a field of its own, which no status touches; an empty text clears it.
bool PumpTiles::ShowPostingError(int pump, const std::string& text)
{
    return change(pump, [&](PumpTileState& tile) { tile.postingError = text; });
}

// Ties the notice to the status the tile has now, so the status must be shown first. It does not
// make a hidden tile visible, and an empty text removes the notice.
bool PumpTiles::ShowPumpNotice(int pump, const std::string& text)
{
    return change(pump, [&](PumpTileState& tile) {
        tile.notice = text;
        tile.noticeStatus = noticeStatusOf(tile.status);
    });
}

// The pump is not checked here and must be from 1 to MaxPumps.
TileView PumpTiles::view(int pump) const
{
    const PumpTileState& tile = tiles_[pump];
    // The caption is always the pump's name, and a stored caption that differs from it moves to
    // the detail: "12.34" on pump 23 gives "Pump 23" with 12.34 beneath. At Idle the two are equal
    // and the detail stays empty, so the name does not appear twice.
    TileView shown{.shown = tile.shown,
                   .picture = tile.picture,
                   .caption = pumpCaption(pump),
                   .detail = tile.caption == pumpCaption(pump) ? std::string() : tile.caption,
                   .captionColor = tile.captionColor,
                   .indicatorVisible = tile.indicatorVisible && tile.status != tileOfflineStatus,
                   .indicatorText = tile.indicatorText,
                   .indicatorColor = tile.indicatorColor};
    if (!tile.notice.empty()) {
        shown.detail = tile.notice;
        shown.captionColor = clRed;
    }
    // Comes after the notice so that it wins over it. It also shows a tile that has had no status
    // yet, so the error is seen in any case.
    if (!tile.postingError.empty()) {
        shown.shown = true;
        shown.picture = std::string(tilePostingErrorPicture);
        shown.detail = tile.postingError;
        shown.captionColor = clRed;
    }
    return shown;
}

}  // namespace qem::till::forecourt
