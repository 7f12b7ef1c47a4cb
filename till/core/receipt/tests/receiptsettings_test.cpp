/*
 * Checks what loadReceiptSettings makes of a settings file in a temporary station. One test writes
 * the keys and expects their values back, the other writes none and expects the values used when
 * keys are absent.
 */
#include "till/core/receipt/receiptsettings.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::till::core::receipt {
namespace {

class ReceiptSettingsTest : public qem::testing::station::StationTest {};

TEST_F(ReceiptSettingsTest, ReadsTheKeysTheConfigurationProgramWrites)
{
    // The two spaces inside TillNumber must come through unchanged, and AskReg=1 must read as
    // true.
    station.writeFile("C:\\QemPos\\QemPos.Ini",
                      "[Main]\r\nTillNumber=FC  2 - B\r\nAskReg=1\r\n"
                      "[Company]\r\nCompany=DEMO\r\nvat=4123\r\nTelephone=011\r\nAdress=1 MAIN RD\r\nCity=PRETORIA\r\n"
                      "[Receipt]\r\nMessage=THANK YOU\r\nWebAddress=www.example.test\r\n");
    const ReceiptSettings settings = loadReceiptSettings(qem::settings::QemPosIniFile());
    EXPECT_EQ(settings.TillNumber, "FC  2 - B");
    EXPECT_TRUE(settings.AskReg);
    EXPECT_EQ(settings.Company, "DEMO");
    EXPECT_EQ(settings.VAT, "4123");  // "VAT" and "vat" are one key
    EXPECT_EQ(settings.Telephone, "011");
    EXPECT_EQ(settings.Adress, "1 MAIN RD");
    EXPECT_EQ(settings.City, "PRETORIA");
    EXPECT_EQ(settings.ReceiptMessage, "THANK YOU");
    EXPECT_EQ(settings.WebAddress, "www.example.test");
}

TEST_F(ReceiptSettingsTest, MissingKeysGiveEmptyTextsAndTheDefaultWebAddress)
{
    // No key is written first. Of the texts checked here, only the web address has a default that
    // is not empty.
    const ReceiptSettings settings = loadReceiptSettings(qem::settings::QemPosIniFile());
    EXPECT_EQ(settings.TillNumber, "");
    EXPECT_FALSE(settings.AskReg);
    EXPECT_EQ(settings.Company, "");
    EXPECT_EQ(settings.ReceiptMessage, "");
    EXPECT_EQ(settings.WebAddress, "www.qemtechnology.co.za");
}

}  // namespace
}  // namespace qem::till::core::receipt
