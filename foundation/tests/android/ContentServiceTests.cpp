/*
 * Runs the content provider service against a simulated phone and an engine host, checking
 * synchronous and asynchronous operations, coroutine waits and change observers. Two clocks are in
 * play: Phone().Sync() lets the phone finish its queued work, which completes instructions, while
 * RunFrames advances the engine, which resumes coroutines and delivers observer calls. Tests step
 * them separately to see which one an effect depends on, or together through Settle. QueryGate
 * holds the phone's query worker so that a test can look at operations still waiting.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "foundation/android/content/ContentProviderService.h"
#include "foundation/android/content/IContentProviderObserver.h"
#include "foundation/android/natives/ContentValues.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/tables/ContentProviderTable.h"
#include "foundation/tests/android/BridgeTestSupport.h"
#include "foundation/tests/android/TestRows.h"
#include "phone/os/Looper.h"

namespace dirudu::testing {
namespace {

using namespace dirudu::predicate;


// Adds nothing to Behaviour; the tests only need a component to start coroutines on.
class RoutineRunner : public engine::Behaviour {};

// Holds back the phone's query worker until released, so that operations queue up behind it.
class QueryGate {
public:
    explicit QueryGate(phone::Phone& running)
    {
        // The task owns a copy of the shared future and never touches the gate, so it can outlive
        // it. A plain future could not be copied, and neither could the lambda holding it.
        running.QueryLooper().Post([opened = m_Open.get_future().share()] { opened.wait(); });
    }
    // Releases the worker even when a failed ASSERT leaves the test early.
    ~QueryGate() { Open(); }
    void Open()
    {
        // A second set_value on the same promise throws, and the destructor calls Open again after
        // a test has.
        if (!m_Opened) m_Open.set_value();
        m_Opened = true;
    }

private:
    std::promise<void> m_Open;
    bool m_Opened = false;
};

class RecordingObserver : public IContentProviderObserver {
public:
    struct Change {
        bool SelfChange;
        std::string Uri;
        std::thread::id Thread;
    };
    void OnChange(bool selfChange, const std::optional<NativeUri>& uri) override
    {
        Changes.push_back({selfChange, uri ? uri->ToString() : std::string("(none)"), std::this_thread::get_id()});
    }
    std::vector<Change> Changes;
};

class ContentServiceTest : public PhoneFixture {
protected:
    void SetUp() override
    {
        PhoneFixture::SetUp();
        m_Host = std::make_unique<engine::Host>();
        m_Uri = AddPhotoProvider();
        m_Runner = engine::SceneObject::Create("runner")->AddComponent<RoutineRunner>();
    }
    void TearDown() override
    {
        m_Host.reset();
        PhoneFixture::TearDown();
    }

    void Add(const std::string& name, int visible, int width)
    {
        ContentValues values;
        values.Put("_display_name", name);
        values.Put("visible", visible);
        values.Put("width", width);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(ContentProviderService::Require().Insert(m_Uri, values).has_value());
    }
    std::shared_ptr<NativeCursor> QueryAll()
    {
        return ContentProviderService::Require().Query(NativeUri(m_Uri), std::nullopt, std::nullopt, std::nullopt,
                                                       std::string("_id"));
    }
    // Lets the phone finish its queued work, then runs one frame.
    void Settle()
    {
        ASSERT_TRUE(Phone().Sync());
        m_Host->RunFrames(1);
    }

    std::unique_ptr<engine::Host> m_Host;
    std::string m_Uri;
    engine::Ref<RoutineRunner> m_Runner;
};

TEST_F(ContentServiceTest, SynchronousQueryAsksForEveryColumn)
{
    Add("one", 1, 10);
    auto cursor = ContentProviderService::Require().Query(NativeUri(m_Uri), std::vector<std::string>{"_id"},
                                                          std::nullopt, std::nullopt, std::nullopt);
    // Only _id is requested, yet all five columns of the table come back: _id, _display_name,
    // visible, width and extra.
    EXPECT_EQ(cursor->GetColumnCount(), 5);
    EXPECT_EQ(cursor->GetCount(), 1);
}

TEST_F(ContentServiceTest, CompletionsInReverseOrderFindTheirOwnInstructions)
{
    Add("one", 1, 10);
    ContentProviderService& service = ContentProviderService::Require();
    NativeContentQueryHandler& handler = service.ContentQueryHandler();
    // Held before the queries start, so the phone cannot answer ahead of the completions invoked
    // by hand below.
    QueryGate gate(Phone());
    auto first = service.QueryAsync(m_Uri, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    auto second = service.QueryAsync(m_Uri, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(second->Token(), first->Token() + 1);
    // Each waiting instruction has its own subscription, two here, and drops it once its token is
    // answered, hence the 0 further down.
    EXPECT_EQ(handler.onQueryComplete.Count(), 2u);

    // Synchronous queries do not go through the held worker; if they did, this would block, as the
    // gate opens only later.
    std::shared_ptr<NativeCursor> cursorA = QueryAll();
    std::shared_ptr<NativeCursor> cursorB = QueryAll();
    std::thread arriving([&] {
        handler.onQueryComplete.Invoke(second->Token(), cursorB);
        handler.onQueryComplete.Invoke(first->Token(), cursorA);
        // No instruction has this token, so it must disturb nothing.
        handler.onQueryComplete.Invoke(first->Token() + 100, cursorA);
    });
    arriving.join();
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(second->IsDone());
    // Compares pointers: both cursors hold the same rows, so only identity shows which answer went
    // where.
    EXPECT_EQ(first->Cursor(), cursorA);
    EXPECT_EQ(second->Cursor(), cursorB);
    EXPECT_EQ(handler.onQueryComplete.Count(), 0u);

    // The phone's own answers come later and find nobody waiting for them.
    gate.Open();
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(first->Cursor(), cursorA);
    EXPECT_EQ(second->Cursor(), cursorB);
}

// Takes the instruction by value, so the suspended coroutine keeps it alive; the int behind
// resumedIn must outlive the coroutine.
engine::Routine AwaitRows(std::shared_ptr<ContentProviderQueryInstructionOf<GalleryRow>> wait, int* resumedIn)
{
    co_await wait;
    *resumedIn = engine::Time::frameCount();
}

TEST_F(ContentServiceTest, RoutineResumesInTheFirstFrameAfterCompletion)
{
    Add("one", 1, 10);
    Add("two", 0, 20);
    ContentProviderTable<GalleryRow> table(m_Uri);
    QueryGate gate(Phone());
    auto rows = table.Where(Prop("Id") > 0).ToListAsync();
    int resumedIn = -1;
    m_Runner->StartCoroutine(AwaitRows(rows, &resumedIn));
    m_Host->RunFrames(3);
    EXPECT_FALSE(rows->IsDone());
    EXPECT_EQ(resumedIn, -1);

    gate.Open();
    ASSERT_TRUE(Phone().Sync());
    ASSERT_TRUE(rows->IsDone());
    // The instruction is done without a frame having run, but the routine is not resumed yet: if
    // this reads N, it resumes in frame N + 1.
    int completedAfter = engine::Time::frameCount();
    m_Host->RunFrames(1);
    EXPECT_EQ(resumedIn, completedAfter + 1);
    ASSERT_TRUE(rows->Result().has_value());
    ASSERT_EQ(rows->Result()->size(), 2u);
    EXPECT_EQ((*rows->Result())[1].DisplayName, "two");
}

TEST_F(ContentServiceTest, InstructionsCompleteWithTheirResults)
{
    ContentProviderTable<GalleryRow> table(m_Uri);
    NewPhoto row;
    // This 99 is not written: the empty table numbers its first row 1, so the returned URI ends in
    // /1.
    row.Id = 99;
    row.DisplayName = "async";
    auto insert = ContentProviderTable<NewPhoto>(m_Uri).InsertAsync(row);
    auto missing = ContentProviderService::Require().QueryAsync<GalleryRow>(
        "content://no.such.authority/rows", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [](NativeCursor* cursor) -> std::optional<std::vector<GalleryRow>> {
            // An unknown authority gives a null cursor, reported as no result at all rather than
            // as an empty list.
            if (!cursor) return std::nullopt;
            return cursor->ToList<GalleryRow>(TableDefinition::Of<GalleryRow>());
        });
    // Rows that cannot be read end the wait all the same, with the failure kept.
    auto unreadable = ContentProviderService::Require().QueryAsync<GalleryRow>(
        m_Uri, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [](NativeCursor*) -> std::optional<std::vector<GalleryRow>> {
            throw std::invalid_argument("not supported property type int64_t");
        });
    Settle();
    ASSERT_TRUE(unreadable->IsDone());
    EXPECT_TRUE(unreadable->Error());
    EXPECT_FALSE(unreadable->Result().has_value());
    ASSERT_TRUE(insert->IsDone());
    ASSERT_TRUE(insert->Uri().has_value());
    EXPECT_EQ(insert->Uri()->ToString(), m_Uri + "/1") << "the row id is the provider's, never the item's";
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Cursor(), nullptr);
    EXPECT_FALSE(missing->Result().has_value());

    ContentValues values;
    values.Put("_display_name", "renamed");
    auto update = table.WhereRaw("_id = 1").UpdateAsync(std::move(values));
    Settle();
    ASSERT_TRUE(update->IsDone());
    // The result is the number of rows changed; _id = 1 selects one.
    EXPECT_EQ(update->Result(), 1);
    EXPECT_EQ(table.WhereRaw("").ToList().at(0).DisplayName, "renamed");
}

TEST_F(ContentServiceTest, ObserversHearOfDescendantsOnTheMainThread)
{
    RecordingObserver observer;
    ContentProviderService& service = ContentProviderService::Require();
    // The true asks for descendants as well: the insert notifies the row's URI, ending in /1, not
    // the table's own.
    service.RegisterObserver(m_Uri, true, &observer);
    Add("one", 1, 10);
    ASSERT_TRUE(Phone().Sync());
    EXPECT_TRUE(observer.Changes.empty()) << "nothing reaches the observer between frames";
    m_Host->RunFrames(1);
    ASSERT_EQ(observer.Changes.size(), 1u);
    EXPECT_FALSE(observer.Changes[0].SelfChange);
    EXPECT_EQ(observer.Changes[0].Uri, m_Uri + "/1");
    EXPECT_EQ(observer.Changes[0].Thread, std::this_thread::get_id());

    // A change posted before the observer left is not delivered after it.
    Add("two", 1, 10);
    // Makes sure the change is already posted when the observer leaves; without it the check could
    // pass merely because nothing had been sent yet.
    ASSERT_TRUE(Phone().Sync());
    service.UnregisterObserver(&observer);
    m_Host->RunFrames(2);
    EXPECT_EQ(observer.Changes.size(), 1u);
    EXPECT_EQ(Phone().Content().ObserverCount(), 0u);
}

TEST_F(ContentServiceTest, RegisterUnregisterCycles)
{
    RecordingObserver observer;
    RecordingObserver stranger;
    ContentProviderService& service = ContentProviderService::Require();
    for (int cycle = 0; cycle < 2; ++cycle) {
        service.RegisterObserver(m_Uri, true, &observer);
        // Withdrawing an observer that was never registered leaves the others alone: the count
        // stays 1.
        service.UnregisterObserver(&stranger);
        EXPECT_EQ(Phone().Content().ObserverCount(), 1u);
        service.UnregisterObserver(&observer);
        EXPECT_EQ(Phone().Content().ObserverCount(), 0u);
    }
    Add("one", 1, 10);
    Settle();
    m_Host->RunFrames(1);
    EXPECT_TRUE(observer.Changes.empty());

    // Twice registered: two registrations, withdrawn one at a time.
    service.RegisterObserver(m_Uri, false, &observer);
    service.RegisterObserver(m_Uri, true, &observer);
    EXPECT_EQ(Phone().Content().ObserverCount(), 2u);
    service.UnregisterObserver(&observer);
    EXPECT_EQ(Phone().Content().ObserverCount(), 1u);
    // The service was handed a pointer to a local, so the last registration goes before the scope
    // ends.
    service.UnregisterObserver(&observer);
}

} // namespace
} // namespace dirudu::testing
