#pragma once

#include <Application/ApplicationExport.h>

#include <ZQtUtil/AlertBox.h>

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace Zantro::App {

// Shows alert boxes with custom button texts, a picture and a learn-more link. Web links in the
// text open in the browser; e-mail links are copied to the clipboard.
class APPLICATION_EXPORT Informer : public QObject
{
    Q_OBJECT

public:
    // The provider's widget (asked once now, and again for every box) is the parent and owner.
    explicit Informer(const std::function<QWidget*()>& parentProvider);
    ~Informer() override;

    QMessageBox::StandardButtons ExecDialog(const QString& text, const QString& learnMoreLink, const QString& iconPath,
                                            Util::AlertBox::Level level,
                                            const std::map<QMessageBox::StandardButton, QString>& buttons);
    // Closes the box being shown; true when there is none.
    bool Close();

private slots:
    void OnDialogLinkActivated(QString link);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
