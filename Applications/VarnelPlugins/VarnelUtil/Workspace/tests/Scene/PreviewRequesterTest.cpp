/*
 * Checks how preview requesters are numbered and how their requests travel. A requester announces
 * and withdraws itself through ObjectsConnector, and a listener registered for the same two IDs
 * notes the requester's id each time, so no real request manager is needed.
 */
#include <VarnelUtil/Workspace/PreviewRequester.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

struct Requester : PreviewRequester
{
    void OnPreviewReady(Mode, const QPixmap&) override {}
};

// Stands where the preview request manager listens.
class Listener : public QObject
{
    Q_OBJECT
public:
    Listener()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::REGISTER_PREVIEW_REQUEST, this,
                                                 &Listener::OnRegisterRequest, false);
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::UNREGISTER_PREVIEW_REQUEST, this,
                                                 &Listener::OnUnregisterRequest, false);
    }
    std::vector<std::uint64_t> registered;
    std::vector<std::uint64_t> unregistered;

private slots:
    void OnRegisterRequest(PictureUtil::IPreviewRequester* requester, const QString& key, const ioPath&, int width,
                           int height)
    {
        // These are the values the test below sends, so a swapped width and height would show up
        // here.
        EXPECT_EQ(key, "key");
        EXPECT_EQ(width, 90);
        EXPECT_EQ(height, 60);
        registered.push_back(requester->GetId());
    }
    void OnUnregisterRequest(PictureUtil::IPreviewRequester* requester) { unregistered.push_back(requester->GetId()); }
};

} // namespace

TEST(PreviewRequesterTest, IdsFollowEachOther)
{
    Requester first;
    Requester second;
    // The first id depends on what the process created before, so the test checks the step between
    // two and not a fixed number.
    EXPECT_EQ(second.GetId(), first.GetId() + 1);
    EXPECT_FALSE(first.NonCachedRequired());
}

TEST(PreviewRequesterTest, RequestsReachTheManagerAndAreWithdrawnOnDestruction)
{
    Requester alone;
    // Nobody listens yet, and the request must simply go nowhere. The listener made afterwards
    // does not receive it late either, as its list holds one id below.
    alone.RegisterPreviewRequest("key", ioPath("/x.jpg"), 90, 60);

    Listener manager;
    std::uint64_t id = 0;
    {
        // The inner scope ends the requester while the listener still lives, so the withdrawal
        // made on destruction can be seen.
        Requester requester;
        id = requester.GetId();
        requester.RegisterPreviewRequest("key", ioPath("/x.jpg"), 90, 60);
        EXPECT_EQ(manager.registered, std::vector<std::uint64_t>{id});
        EXPECT_TRUE(manager.unregistered.empty());
    }
    EXPECT_EQ(manager.unregistered, std::vector<std::uint64_t>{id});
}

#include "PreviewRequesterTest.moc"
