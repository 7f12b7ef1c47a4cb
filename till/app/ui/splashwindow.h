#pragma once
// TfrmSplash: the window shown while the till starts, with its progress, the company, the version
// and the findings of the table checks.

#include "till/app/splashview.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;

namespace qem::till::app {

class TfrmSplash final : public QWidget, public SplashView {
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    void showSplash() override;
    void hideSplash() override;
    void setProgressText(std::string_view text) override;
    void setBarMaximum(int maximum) override;
    void setBarPosition(int position) override;
    void advanceBar(int step) override;
    void setCompany(std::string_view company) override;
    void setLanguageTexts(const std::vector<std::string>& texts) override;
    void setFindings(const std::vector<std::string>& lines) override;
    void repaint() override;

    QProgressBar* BarOne;
    QLabel* Label1;
    QListWidget* ListBox2;
    QLabel* Label4;
    QLabel* lblVersion;
    QLabel* lblCompany;
    QLabel* lblLoadMessage;
    QLabel* lblVersionText;
};

}  // namespace qem::till::app
