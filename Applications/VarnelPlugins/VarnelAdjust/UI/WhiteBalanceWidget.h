#pragma once

#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel::VarnelAdjust {

// The white-balance row: a pipette picks the colour that should be white, and the engine's white
// balance for it is applied to the selection (or the image) as one finished step, rendered
// beside the window's thread; a cancelled or failed render leaves the photo as it was.
class WhiteBalanceWidget : public QWidget, public IToolTipProvider, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit WhiteBalanceWidget(QWidget* parent = nullptr);
    ~WhiteBalanceWidget() override;

    QString GetToolTipText() override;
    std::string GetToolTipName() override;

signals:
    // Every click of the pipette, picked or not.
    void whiteBalanceClicked();
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void OnApplyWhiteBalance(QColor color);
    void OnDrawingToolChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Ui;
    std::unique_ptr<Ui> ui;
};

} // namespace Zantro::Varnel::VarnelAdjust
