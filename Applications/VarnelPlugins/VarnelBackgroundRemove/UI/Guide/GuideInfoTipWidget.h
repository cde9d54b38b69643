#pragma once

#include <QFrame>
#include <QString>

#include <array>
#include <memory>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// One step card of the guide: head, caption, an instruction with inline tool icons and an
// animation. It is highlighted while the pointer is over it.
class GuideInfoTipWidget : public QFrame
{
    Q_OBJECT

public:
    explicit GuideInfoTipWidget(QWidget* parent = nullptr);
    ~GuideInfoTipWidget() override;

    // info is shown normally, highlightedInfo while the pointer is over the card.
    void SetTexts(const QString& head, const QString& caption, const QString& info, const QString& highlightedInfo);
    // Emits backlightActivated even when the state does not change.
    void SetBacklight(bool on);
    bool IsBacklight() const;
    void SetGif(const QString& path);
    // The placeholder texts of the form, again after a language change.
    void RetranslateUi();

signals:
    void backlightActivated(bool on);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Ui;
    std::unique_ptr<Ui> ui;
    std::array<QString, 2> infoTexts;
    bool backlight = false;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
