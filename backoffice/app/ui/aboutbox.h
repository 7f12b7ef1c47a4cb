#pragma once
// TAboutBox: the program's name and version.

#include <QDialog>

#include <string>

class QLabel;

namespace qem::backoffice::app {

class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(const std::string& versionText, QWidget* parent = nullptr);

    QLabel* Version;
};

}  // namespace qem::backoffice::app
