#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel::VarnelAutoRestorer {

// One advice row: a picture at the top left and a wrapped text beside it, a line below.
class VARNELAUTORESTORER_EXPORT InfoLabel : public QWidget
{
    Q_OBJECT

public:
    InfoLabel(const QString& text, QWidget* parent);
    ~InfoLabel() override;

    void SetText(const QString& text);
    QString GetText() const;

private:
    struct Ui;
    std::unique_ptr<Ui> ui;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
