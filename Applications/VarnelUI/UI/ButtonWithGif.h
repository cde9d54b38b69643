#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QPushButton>

#include <memory>

namespace Zantro::Varnel {

// A push button that shows an animation in place of its text while the work it started runs.
// Its text is the translation of its "name" property in this class's context.
class VARNELUI_EXPORT ButtonWithGif : public QPushButton
{
    Q_OBJECT

public:
    explicit ButtonWithGif(QWidget* parent = nullptr);
    ~ButtonWithGif() override;

    // Whether the file is a valid animation; when not, the label stays without one.
    bool SetGifFile(const QString& path);
    // Kept in the "name" property; shown when not loading.
    void SetNameProperty(const QString& name);
    void SetLoading(bool loading);
    // 1 while loading, else 0.
    int GetLoadingState() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateText();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
