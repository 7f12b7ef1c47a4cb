#include "till/shift/cash/receiptmessage.h"

#include "till/core/tillsettingsfile.h"

namespace qem::till::cash {

ReceiptMessage readReceiptMessage()
{
    const QemPosIniFile settings = tillSettingsFile();
    return {settings.read(qempos::Receipt::Message), settings.read(qempos::Receipt::Linefeed)};
}

void writeReceiptMessage(const ReceiptMessage& receiptMessage)
{
    QemPosIniFile settings = tillSettingsFile();
    settings.write(qempos::Receipt::Message, receiptMessage.message);
    settings.write(qempos::Receipt::Linefeed, receiptMessage.lineFeed);
}

}  // namespace qem::till::cash
