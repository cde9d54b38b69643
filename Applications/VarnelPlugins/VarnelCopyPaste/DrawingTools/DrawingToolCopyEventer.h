#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <Interfaces/IAppMenuProvider.h>

#include <PictureCore/ParamListString.h>

#include <boost/intrusive_ptr.hpp>

#include <QObject>

#include <string>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::VarnelCopyPaste {

// The copy selection tools' side of the connector: the edit menu enables Copy, Cut and Delete by
// copyEnabled and sends the chosen action back; the clipboard takes the copied frame; the
// statistics sink takes the events; the copy-paste panel resets the selection.
class VARNELCOPYPASTE_EXPORT DrawingToolCopyEventer : public QObject
{
    Q_OBJECT

public:
    // What a selection offers the edit menu: Copy, Cut and Delete.
    static constexpr MenuActionType SELECTION_ACTIONS =
        MenuActionType(MenuActionCopy | MenuActionCut | MenuActionRemove);

    DrawingToolCopyEventer();
    // Tells the edit menu that nothing is selected any more.
    ~DrawingToolCopyEventer() override;

signals:
    void copyEnabled(MenuActionType actions);
    void selectedAreaClickedInside(MenuActionType actions);
    void trackEventString(const std::string& name, const PictureCore::ParamListString& parameters);
    void copyFrameToClipboard(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);

public slots:
    // Copy, Cut and Delete act on the selection, if this tool holds one; other actions are not ours.
    void OnEditMenuActionTriggered(MenuActionType type);
    virtual void ResetSelection() = 0;
    // The outline items go; the selection stays.
    virtual void ClearContour() = 0;

protected:
    virtual void CopySelection() = 0;
    virtual void CutSelection() = 0;
    virtual void DeleteSelection() = 0;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
