/*
 * Loads scenes and templates from YAML placed over the real resources, and checks what gets built
 * or which error names the file and line. Further tests cover translations, then preferences and
 * the file functions beneath them, working on real files in the fixture's temporary data folder.
 * Start() restarts the engine on that same folder, which is how a test learns what was really
 * stored.
 */
#include <filesystem>

#include "engine/content/Blueprints.h"
#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

namespace lumen {
namespace {

using testing::HasSubstr;

// Gives content one required reference, two optional resources and a handler that buttons can
// call, which between them reach most of the loader's error cases.
class Till : public Component {
public:
    static void Describe(Description& d) {
        // Field makes the entry compulsory: leaving it out is reported as needs "label", whereas
        // Optional entries may be missing.
        d.Field("label", &Till::label);
        d.Optional("chime", &Till::chime);
        d.Optional("receipt", &Till::receipt);
        // Makes the method callable from content by name, as in "Till.Charge(5)", with the
        // argument read from the text.
        d.Handler("Charge", &Till::Charge);
    }
    void Charge(int amount) { total += amount; }

    Ref<Text> label;
    Sound chime;
    Template<Text> receipt;
    int total = 0;
};

class Loader : public EngineTest {
protected:
    Loader() { Use<Registry>().Add<Till>(); }
};

TEST_F(Loader, AnIncludedTemplateTakesArgumentsAndOverridesAndKeepsItsOwnReferences) {
    // The values under `params` are defaults: the first use passes nothing and gets price 1 and
    // caption "plain", the second replaces both. `Label` is looked up inside each copy, so several
    // tills in a scene do not clash.
    Use<Resources>().Overlay("templates/Till.yaml", R"yaml(
params: {price: 1, caption: plain}
Till: {label: Label}
Button: {onClick: "Till.Charge(${price})"}
children: [{name: Label, Text: {text: $caption, fontSize: 20}}])yaml");
    Object& scene = Load(R"(
- {template: Till}
- {template: Till, with: {price: 5, caption: dear}, override: {Label: {Text: {fontSize: 50}}}, children: [{name: Extra}]}
- {template: Till, Button: false})");
    const auto tills = scene.FindAllBelow<Till>();
    EXPECT_EQ(tills[0]->label->GetText(), "plain");
    EXPECT_EQ(tills[1]->label->GetText(), "dear");
    EXPECT_EQ(tills[1]->label->fontSize, 50);
    // Children given where the template is used join its own: Label plus Extra makes two.
    EXPECT_EQ(tills[1]->Owner().ChildCount(), 2);
    // Writing `false` for a component takes it out of the copy.
    EXPECT_EQ(tills[2]->Owner().TryGet<Button>(), nullptr);
    tills[1]->Owner().Get<Button>().onClick();
    // The click charges the Till beside its own button: 5 goes to the second and nothing to the
    // first.
    EXPECT_EQ(tills[0]->total, 0);
    EXPECT_EQ(tills[1]->total, 5);
}

TEST_F(Loader, BrokenContentIsNamedByFileAndLine) {
    // Pairs a faulty line with a part of the message it must cause. The last problem is empty and
    // matches any message, so that case checks only the file and line.
    const std::pair<const char*, const char*> cases[] = {
        {"Tilt:", "unknown component \"Tilt\""},
        {"colour: red", "no property \"colour\""},
        {"Text: {font: 3}", "no field \"font\""},
        {"Text: {fontSize: big}", "not a number"},
        {"Text: {key: nothing_says_this}", "unknown text key"},
        {"Text: {align: Sideways}", "not one of"},
        {"Image: {sprite: ui/kit/nothing}", "unknown picture"},
        {"Till: {}", "needs \"label\""},
        {"Till: {label: Nobody}", "no object \"Nobody\""},
        {"Till: {label: Bare}", "has no Text"},
        {"Till: {label: Twin}", "more than one"},
        {"Till: {label: Label, chime: ui/nothing}", "unknown sound"},
        {"Till: {label: Label, receipt: Nothing}", "no template"},
        {"Button: {onClick: Till.Refund}", "no handler \"Refund\""},
        {"Button: {onClick: Till.Charge(1)}", "no Till to call"},
        {"Animator: {clips: ui/pop, start: Dance}", "unknown animation state"},
        {"Animator: {clips: ui/toast}", "no object \"Note\""},
        {"Button: {onClick: Puppet:Animator.Play(Dance)}", "no state \"Dance\""},
        {"template: Nothing", "no template"},
        {"override: {Nobody: {active: false}}", "to override"},
        {"override: {Twin: {active: false}}", "more than one object"},
        {"name: Again", "given twice"},
        {"size: ]", ""},
    };
    int number = 0;
    for (const auto& [line, problem] : cases) {
        // A fresh name for each case gives it a template file of its own, and lets the message be
        // matched to that file.
        const std::string name = "Broken" + std::to_string(++number);
        Use<Resources>().Overlay("templates/" + name + ".yaml",
                                 fmt::format("name: Root\nchildren: [{{name: Label, Text: }}, {{name: "
                                             "Bare}}, {{name: Twin}}, {{name: Twin}}, {{name: Puppet, "
                                             "Animator: {{clips: ui/pop}}}}]\n{}\n",
                                             line));
        EXPECT_THAT([&] { Loading::Build(Use<Blueprints>().Template(name), true); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(HasSubstr(name + ".yaml:3: "), HasSubstr(problem))))
            << line;
    }
}

TEST_F(Loader, TextsFollowTheLanguageFallBackToEnglishAndSurviveARestart) {
    Use<Resources>().Overlay("text/Pirate/all.yaml", "play: Set sail");
    // Built before the language changes, so the next check shows that existing labels are updated
    // too.
    const Text& label = Load("- {Text: {key: play}}").Child(0).Get<Text>();
    Use<Localization>().SetLanguage("Pirate");
    EXPECT_EQ(label.GetText(), "Set sail");
    // The Pirate file has no "cancel", so the English text is used; a key that English lacks as
    // well yields the fallback passed in.
    EXPECT_EQ(Localize("cancel"), "Cancel");
    EXPECT_EQ(Localize("no_such_key", "Fallback"), "Fallback");
    // Filling is a single pass: the "{1}" put in for {0} is not filled in turn, and {2} stays as
    // written because only two values are given.
    EXPECT_EQ(FillIn("{1} of {0} {2}", {"{1}", "b"}), "b of {1} {2}");
    Start();
    EXPECT_EQ(Use<Localization>().Language(), "Pirate");
}

TEST_F(Loader, ATranslationKeepsItsPlaceholdersAndOnlyDrawableLetters) {
    // The first entry swaps the order of {0} and {1}, which is allowed. The second has no
    // placeholder left, the third uses a character that cannot be drawn, and the fourth is a key
    // unknown to English.
    Use<Resources>().Overlay("text/Pirate/all.yaml",
                             "boost_unlock_message: \"Ahoy at {1}, deck {0}\"\n"
                             "deco_do_first: \"First o' all\"\n"
                             "deco_balance: \"Ye have \U0001F9DC {0}\"\n"
                             "parrot_says: Squawk\n");
    const std::vector<std::string> problems = CheckTranslations();
    for (const char* problem : {"\"deco_do_first\" changes", "\"deco_balance\" has U+1F9DC",
                                "\"parrot_says\", which English", "Pirate lacks \"cancel\""}) {
        EXPECT_THAT(problems, testing::Contains(HasSubstr(problem)));
    }
    EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("\"boost_unlock_message\""))));
}

using Storage = EngineTest;

TEST_F(Storage, PreferencesSurviveARestartAndAnUnreadableFileIsSetAside) {
    Prefs().SetInt("count", 3);
    Prefs().SetFloat("whole", 2);
    Start();
    EXPECT_EQ(Prefs().GetInt("count"), 3);
    EXPECT_EQ(Prefs().GetFloat("whole"), 2);
    // Stored as a float, 2 remains a float after the restart, so asking for an int gives the
    // default.
    EXPECT_EQ(Prefs().GetInt("whole", -1), -1);

    const std::string path = DataPath("preferences.json");
    // One text is JSON cut short, the other is not JSON at all.
    for (const char* noise : {"{\"count\": 3", "second"}) {
        ReplaceFile(path, noise);
        Start();
        EXPECT_FALSE(Prefs().HasKey("count"));
        Prefs().SetInt("count", 4);
        Frames();
    }
    EXPECT_EQ(ReadFile(path + ".unreadable"), "{\"count\": 3");
    // The second unreadable file gets a numbered name, so the first one set aside is not
    // overwritten.
    EXPECT_EQ(ReadFile(path + ".unreadable2"), "second");
}

TEST_F(Storage, AStoredNumberThatItsKindCannotHoldIsLeftOut) {
    // 1e300 is beyond a float and 3000000000 beyond a 32-bit int, whose limit is 2147483647. Each
    // is dropped alone, while its neighbours in the file are still read.
    ReplaceFile(DataPath("preferences.json"),
                R"({"huge": 1e300, "big": 3000000000, "count": 5, "half": 0.5})");
    Start();
    EXPECT_FALSE(Prefs().HasKey("huge"));
    EXPECT_FALSE(Prefs().HasKey("big"));
    EXPECT_EQ(Prefs().GetInt("count"), 5);
    EXPECT_EQ(Prefs().GetFloat("half"), 0.5f);
}

// The system would stop at the NUL and act on settings.json itself.
TEST_F(Storage, APathWithAControlCharacterIsRefusedBeforeAnythingIsTouchedAndLoggedWrittenOut) {
    using namespace std::string_literals;
    std::vector<std::string> logged;
    // The listener refers to the local `logged`, so it has to be taken off again before the test
    // returns.
    Log::Listen([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    const std::string settings = DataPath("settings.json");
    ReplaceFile(settings, "{}");
    // The `s` suffix keeps the NUL and what follows it; a plain literal turned into a string would
    // end there and name settings.json.
    const std::pair<std::string, const char*> paths[] = {{settings + "\0.png"s, "settings.json\\x00.png"},
                                                         {settings + "\r\n", "settings.json\\x0d\\x0a"},
                                                         {settings + "\x1b[2J", "settings.json\\x1b[2J"},
                                                         {settings + "\u0085", "settings.json\\u0085"}};
    for (const auto& [path, written] : paths) {
        logged.clear();
        EXPECT_FALSE(ReplaceFile(path, "bytes"));
        EXPECT_FALSE(SetFileAside(path));
        EXPECT_FALSE(RemoveFile(path));
        EXPECT_FALSE(ReadFile(path));
        EXPECT_FALSE(FileSize(path));
        EXPECT_FALSE(FileExists(path));
        EXPECT_THAT(ListFiles(path), testing::IsEmpty());
        // This one returns its problem to the caller instead of logging it, so the count below is
        // seven for eight refused calls.
        EXPECT_THAT(TryAppendFile(path, "bytes"), testing::Optional(HasSubstr(written)));
        // Cut off at the NUL, the first path would be this very file, so its contents show whether
        // any call got through.
        EXPECT_EQ(ReadFile(settings), "{}");
        ASSERT_EQ(logged.size(), 7u) << written;
        EXPECT_THAT(logged.front(), HasSubstr(written));
        // The offending characters must appear escaped, so that a path cannot break a log line or
        // send codes to a terminal.
        for (const std::string& line : logged) EXPECT_FALSE(HasControlCharacter(line)) << line;
    }
    Log::Listen({});
    // Neither a temporary file nor one under a shortened name was left behind.
    EXPECT_EQ(ListFiles(folder.Path()), (std::vector<std::string>{".lock", "settings.json"}));
    EXPECT_TRUE(ReplaceFile(DataPath("ホテル.json"), "{}")) << "other characters are no control ones";
}

// What a link planted in the data folder leads to is not the game's: the writer made its temporary file
// through one, and the in-house clean-up listed and removed the files of a folder that one named.
TEST_F(Storage, ALinkPlantedInTheDataFolderCarriesNoWriteListingOrRemovalOutOfIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const std::string theirs = outside.Path() + "/theirs.txt";
    ReplaceFile(theirs, "theirs");
    // One link leads to an existing file, the other to a name that does not exist yet: writing
    // through the first would change it, through the second would create it.
    const std::pair<const char*, std::string> sideFiles[] = {{"data.dat", theirs},
                                                             {"promo_icon.png", outside.Path() + "/new.png"}};
    for (const auto& [name, target] : sideFiles) {
        // Sits at the name the writer uses for its temporary file, the target's name plus
        // ".writing".
        fs::create_symlink(target, DataPath(name) + ".writing");
        EXPECT_TRUE(ReplaceFile(DataPath(name), "ours")) << name;
        EXPECT_EQ(ReadFile(DataPath(name)), "ours");
        EXPECT_FALSE(fs::is_symlink(DataPath(name))) << name;
    }
    fs::create_symlink(outside.Path(), DataPath("adinhouse"));
    EXPECT_THAT(ListFiles(DataPath("adinhouse")), testing::IsEmpty());
    EXPECT_FALSE(RemoveFile(DataPath("adinhouse/theirs.txt")));
    // Shows both that theirs.txt was not removed and that new.png was never created.
    EXPECT_EQ(ListFiles(outside.Path()), std::vector<std::string>{"theirs.txt"});
    EXPECT_EQ(ReadFile(theirs), "theirs");

    // A link that lies in a folder of the game's is removed itself.
    fs::create_symlink(theirs, DataPath("link.png"));
    EXPECT_THAT(ListFiles(folder.Path()), testing::Contains("link.png"));
    // Removal acts on the link, not on what it points to, so the file outside keeps its contents.
    EXPECT_TRUE(RemoveFile(DataPath("link.png")));
    EXPECT_EQ(ReadFile(theirs), "theirs");
}

// A player may keep the data folder behind a link of their own: it is taken where it really is, so that the
// refusal of links inside it does not refuse the folder itself.
TEST_F(Storage, ADataFolderKeptBehindALinkIsUsedWhereItIs) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    const std::string link = folder.Path() + "/elsewhere";
    fs::create_symlink(elsewhere.Path(), link);
    const DataFolder linked{link};
    // The expected side is resolved as well, since the system's temporary folder may itself lie
    // behind a link.
    EXPECT_EQ(linked.Path(), fs::canonical(elsewhere.Path()).string());
    const std::string file = linked.Path() + "/promo_old.png";
    EXPECT_TRUE(ReplaceFile(file, "old"));
    EXPECT_THAT(ListFiles(linked.Path()), testing::Contains("promo_old.png"));
    EXPECT_TRUE(RemoveFile(file));
    EXPECT_FALSE(FileExists(file));
}

TEST_F(Storage, AFolderThatIsHeldOrCannotBeWrittenIsRefused) {
    // Returns a callable, because ThrowsMessage has to invoke the code itself to catch what the
    // constructor throws.
    const auto opening = [](const std::string& path) { return [path] { DataFolder{path}; }; };
    // The fixture already holds this folder, so opening it a second time counts as another copy
    // running.
    EXPECT_THAT(opening(folder.Path()),
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another running copy")));
    // An ordinary file stands where a parent folder would be needed, so "file/below" cannot be
    // created.
    ReplaceFile(DataPath("file"), "");
    EXPECT_THAT(opening(DataPath("file/below")),
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace lumen
