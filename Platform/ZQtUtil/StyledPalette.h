#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <QColor>
#include <QWidget>

namespace Zantro::Util {

// Carries the application palette in the style sheet: the theme sets the colours as properties of
// this widget (Zantro--Util--StyledPalette { qproperty-window: #202020; }) and polishing the widget
// installs every colour the sheet gave into the application palette. Roles the sheet leaves out
// keep their current colour.
class ZQTUTIL_EXPORT StyledPalette : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor window MEMBER window_)
    Q_PROPERTY(QColor windowText MEMBER windowText_)
    Q_PROPERTY(QColor base MEMBER base_)
    Q_PROPERTY(QColor alternateBase MEMBER alternateBase_)
    Q_PROPERTY(QColor text MEMBER text_)
    Q_PROPERTY(QColor button MEMBER button_)
    Q_PROPERTY(QColor buttonText MEMBER buttonText_)
    Q_PROPERTY(QColor highlight MEMBER highlight_)
    Q_PROPERTY(QColor highlightedText MEMBER highlightedText_)
    Q_PROPERTY(QColor link MEMBER link_)
    Q_PROPERTY(QColor toolTipBase MEMBER toolTipBase_)
    Q_PROPERTY(QColor toolTipText MEMBER toolTipText_)

public:
    explicit StyledPalette(QWidget* parent = nullptr);
    ~StyledPalette() override;

protected:
    bool event(QEvent* event) override;

private:
    void Apply() const;

    QColor window_, windowText_, base_, alternateBase_, text_, button_, buttonText_, highlight_, highlightedText_,
        link_, toolTipBase_, toolTipText_;
};

} // namespace Zantro::Util
