#pragma once

#include <AppTools/AbstractParser.h>

class QWidget;

namespace Zantro::App {

// Hands every button of a widget tree (the widget itself when it is one, and every QAbstractButton
// among its descendants) to the handlers.
class APPTOOLS_EXPORT WidgetControlsParser : public AbstractParser
{
    Q_OBJECT

public:
    explicit WidgetControlsParser(QObject* parent = nullptr);
    ~WidgetControlsParser() override;

    void parse(QWidget* root);
};

} // namespace Zantro::App
