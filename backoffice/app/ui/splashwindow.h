#pragma once
// TfrmSplash: the window shown while the back office starts, with the company, the version and
// each start step on its progress bar.

#include "backoffice/core/startupviews.h"

#include <QWidget>

#include <string_view>

class QLabel;
class QProgressBar;

namespace qem::backoffice::app {

class TfrmSplash final : public QWidget, public core::SplashView {
    Q_OBJECT

public:
    // `version` is the program's version, shown beside "Version : ".
    explicit TfrmSplash(std::string_view version, QWidget* parent = nullptr);

    void setCaption(std::string_view caption) override;
    void setCompany(std::string_view company) override;
    void setStepText(std::string_view text) override;
    void setBarMaximum(int maximum) override;
    void advanceBar(int step) override;
    void repaint() override;

    QLabel* lblVersion;
    QLabel* Label4;
    QLabel* lblLoadMessage;
    QLabel* Label1;
    QProgressBar* BarOne;
};

}  // namespace qem::backoffice::app
