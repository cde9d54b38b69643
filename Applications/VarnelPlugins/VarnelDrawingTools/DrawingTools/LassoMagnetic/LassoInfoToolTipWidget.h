#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <Interfaces/IRestorable.h>

#include <QFrame>

#include <memory>

namespace Zantro::Varnel::VarnelDrawingTools {

// The one-time hint near the bottom right corner of the canvas telling how to close a magnetic
// lasso outline. It shows once in the user's life (the fact is kept in the settings), for at most
// seven seconds, and never takes focus or mouse events.
class VARNELDRAWINGTOOLS_EXPORT LassoInfoToolTipWidget : public QFrame, private IRestorable
{
    Q_OBJECT

public:
    explicit LassoInfoToolTipWidget(QWidget* parent);
    ~LassoInfoToolTipWidget() override;

    // The settings key of the shown flag.
    static std::string SettingsKey();

public slots:
    // Not while visible, once shown, without a parent or with a disabled one.
    void show();

private:
    void LoadSettings() override;
    void SaveSettings() const override;

    struct Ui;
    std::unique_ptr<Ui> ui;
    bool alreadyShown_ = false;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
