#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <QMessageBox>

#include <functional>

class QSpacerItem;

namespace Zantro::Util {

// The system's modal message box. Its level travels as the dynamic property "Level" ("Information",
// "Error" or "Question"; a number beyond those reads as "Error") so that the framework's styling
// picks the icon and style sheets can select on it.
class ZQTUTIL_EXPORT AlertBox : public QMessageBox
{
    Q_OBJECT

public:
    enum Level
    {
        Information = 0, // a notice or warning the user acknowledges
        Error = 1,       // something failed
        Question = 2     // the user decides how to go on
    };
    Q_ENUM(Level)

    // Answers a box instead of the user; tests install one so that no box ever waits for input.
    using Responder = std::function<QMessageBox::StandardButton(AlertBox&)>;

    static constexpr const char* LEVEL_PROPERTY = "Level";

    AlertBox(Level level, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
             QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~AlertBox() override;

    Level GetLevel() const { return level_; }
    static QString LevelName(Level level);

    // Fixed width of the box in pixels; the height follows the text.
    void SetWidth(int width);
    // A "learn more" line (rich text with a link) shown under the text.
    void SetLearnMoreLink(const QString& link);

    // Runs the box modally and returns the pressed standard button (NoButton for a custom button or
    // when the box was closed otherwise). With a responder installed, returns its answer instead.
    virtual QMessageBox::StandardButton Exec();

    // Installs a responder for every box of the process; an empty one restores the modal run.
    static void SetResponder(Responder responder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnParent();

    Level level_;
    int width_ = 0;
    QSpacerItem* widthHolder_ = nullptr; // owned by the layout it was added to
};

} // namespace Zantro::Util
