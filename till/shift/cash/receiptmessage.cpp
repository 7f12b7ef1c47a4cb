/*
 * Loads and stores the receipt's closing message and line feed as a pair, obtaining the till's
 * settings file on each call and passing both values through as they stand.
 */
#include "till/shift/cash/receiptmessage.h"

#include "till/core/tillsettingsfile.h"

namespace qem::till::shift::cash {

ReceiptMessage readReceiptMessage()
{
    const settings::QemPosIniFile settings = core::tillSettingsFile();
    return {settings.read(settings::qempos::Receipt::Message), settings.read(settings::qempos::Receipt::Linefeed)};
}

void writeReceiptMessage(const ReceiptMessage& receiptMessage)
{
    settings::QemPosIniFile settings = core::tillSettingsFile();
    settings.write(settings::qempos::Receipt::Message, receiptMessage.message);
    settings.write(settings::qempos::Receipt::Linefeed, receiptMessage.lineFeed);
}

}  // namespace qem::till::shift::cash
