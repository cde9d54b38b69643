#pragma once

#include <QMainWindow>

class QLabel;

namespace Zantro::Varnel {

// The program's only top-level window. Until the workspace window is hosted here it shows the
// photo it is asked to open in a plain view, or an empty area. Its first show starts the
// application.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Shows the photo at path; a file that cannot be read leaves a message in its place.
    void OpenPhoto(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateView();

    QLabel* view_ = nullptr;
    QPixmap photo_;
};

} // namespace Zantro::Varnel
