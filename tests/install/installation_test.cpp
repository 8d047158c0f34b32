/*
 * Runs runInstallation against a new InstallWorld in each test and checks what is left behind:
 * copied files, the uninstall list, the values in the settings store and the calls the observer
 * received. The failure tests damage the world beforehand, or from an observer callback in the
 * middle of the copying. The settings are written before the files, which the last two tests rely
 * on from opposite sides. Expected paths are joined as plain strings, because the list and the
 * settings keep the target exactly as it was given.
 */
#include "install_world.h"

#include "base/settings.h"
#include "install/install_texts.h"
#include "install/menu_group.h"
#include "install/uninstall_list.h"

#include <gmock/gmock.h>

using namespace zwp;
using namespace zwp::test;
using ::testing::ElementsAre;

namespace
{

// The same spelling, leading backslash included, serves as the lookup key in the store and as the
// expected line under [Keys] in the list.
const std::string kUserKey = "\\Software\\VartekZWP2";
// Belongs to the LocalMachine hive. The list names no hive beside a key, so the two keys are told
// apart there by their text and order, the user's key first.
const std::string kUninstallKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VartekZWP2";

std::string userValue(const InstallWorld &w, const char *name)
{
    return SettingsStore(w.env.registryDir).readString(Hive::CurrentUser, kUserKey, name).value_or("<none>");
}

std::string machineValue(const InstallWorld &w, const char *name)
{
    return SettingsStore(w.env.registryDir).readString(Hive::LocalMachine, kUninstallKey, name).value_or("<none>");
}

} // namespace

TEST(Installation, FullCopiesProgramAndDataAndListsThemInCopyingOrder)
{
    InstallWorld w;
    const std::string t = w.target();
    RecordingObserver seen;
    const InstallOutcome outcome = runInstallation(w.request(InstallMode::Full, t), seen);
    // The guard keeps the message from indexing an empty vector when the installation is
    // incomplete for another reason than a failed file.
    ASSERT_TRUE(outcome.complete()) << (outcome.failures.empty() ? "" : outcome.failures[0]);

    // The list is compared byte for byte: CRLF line ends, the two headings, both keys, then the
    // program files, the data files and, as the last line, the list's own path.
    const std::string expected = "[Keys]\r\n" + kUserKey + "\r\n" + kUninstallKey + "\r\n[Files]\r\n" + t +
                                 "/VartekZWPSoft2\r\n" + t + "/lang2.lng\r\n" + t + "/prices.huf\r\n" + t +
                                 "/data/OR-CSP.txt\r\n" + t + "/data/sheet.wmf\r\n" + t + "/uninstall.dat\r\n";
    EXPECT_EQ(readBytes(t + "/uninstall.dat"), expected);
    // Reading the file back must give the same lines as the outcome holds, headings included.
    EXPECT_EQ(outcome.list, *readUninstallList(t + "/uninstall.dat"));

    // Only ordinary files directly in the folders: no hidden file, no sub-folder.
    EXPECT_EQ(treeOf(t), (std::set<std::string>{"VartekZWPSoft2", "lang2.lng", "prices.huf", "data/", "data/OR-CSP.txt",
                                                "data/sheet.wmf", "uninstall.dat"}));
    EXPECT_EQ(readBytes(t + "/prices.huf"), "scrambled prices\r\n");
    EXPECT_EQ(readBytes(t + "/data/sheet.wmf"), w.sheet) << "the SZDD file is expanded";
    EXPECT_TRUE((fs::status(t + "/VartekZWPSoft2").permissions() & fs::perms::owner_exec) != fs::perms::none);

    // The uninstaller goes to the user's bin folder, runnable, and is not listed.
    const fs::path remollo = fs::path(w.env.binDir) / "remollo";
    EXPECT_EQ(readBytes(remollo), readBytes(w.dist / "remollo"));
    EXPECT_TRUE((fs::status(remollo).permissions() & fs::perms::owner_exec) != fs::perms::none);

    EXPECT_EQ(userValue(w, "InstallDir"), t);
    EXPECT_EQ(userValue(w, "DataDir"), t + "/data");
    EXPECT_EQ(userValue(w, "GroupName"), "ZWPSoft2");
    EXPECT_EQ(machineValue(w, "DisplayName"), "VartekZWP2");
    // The list's path stands in double quotes inside the command, so a target folder with spaces
    // still arrives as one argument.
    EXPECT_EQ(machineValue(w, "UninstallString"), w.env.binDir + "/remollo \"" + t + "/uninstall.dat\"");

    // Each entry is a destination folder and its number of files: 3 programs and price files, then
    // 2 data files. The uninstaller and the list itself are not counted, and the positions start
    // again at 1 for the second folder.
    EXPECT_THAT(seen.folders, ElementsAre(t + " 3", t + "/data 2"));
    EXPECT_THAT(seen.positions, ElementsAre(1, 2, 3, 1, 2));
    EXPECT_TRUE(fs::exists(menuGroupFiles(w.env, "ZWPSoft2").menuFile));
}

TEST(Installation, PartialLeavesTheDataOnTheDistribution)
{
    InstallWorld w;
    const std::string t = w.target();
    RecordingObserver seen;
    const InstallOutcome outcome = runInstallation(w.request(InstallMode::Partial, t), seen);
    ASSERT_TRUE(outcome.complete());
    // Both keys are listed as in a full installation; just the lines for the data folder are
    // absent.
    EXPECT_THAT(*readUninstallList(t + "/uninstall.dat"),
                ElementsAre("[Keys]", kUserKey, kUninstallKey, "[Files]", t + "/VartekZWPSoft2", t + "/lang2.lng",
                            t + "/prices.huf", t + "/uninstall.dat"));
    EXPECT_FALSE(fs::exists(t + "/data"));
    // The setting has to point at the distribution here, since no data folder exists under the
    // target.
    EXPECT_EQ(userValue(w, "DataDir"), w.dist.string() + "/data");
    EXPECT_THAT(seen.folders, ElementsAre(t + " 3"));
}

TEST(Installation, TargetTypedWithTrailingSeparatorKeepsDoubledSeparators)
{
    InstallWorld w;
    // With the extra separator, joining gives paths such as "<target>//VartekZWPSoft2". The file
    // system takes the doubled separator as one, which is why the list can be read through the
    // plain target path below.
    const std::string t = w.target() + "/";
    RecordingObserver seen;
    ASSERT_TRUE(runInstallation(w.request(InstallMode::Full, t), seen).complete());
    const std::vector<std::string> list = *readUninstallList(w.target() + "/uninstall.dat");
    // Index 0 is "[Keys]", 1 and 2 are the keys, 3 is "[Files]", so the files begin at 4. Three
    // program files fill 4 to 6 and the first data file is at 7.
    EXPECT_EQ(list[4], t + "/VartekZWPSoft2");
    EXPECT_EQ(list[7], t + "/data/OR-CSP.txt");
    EXPECT_EQ(list.back(), t + "/uninstall.dat");
    EXPECT_EQ(userValue(w, "InstallDir"), t);
    EXPECT_EQ(userValue(w, "DataDir"), t + "/data");
    EXPECT_EQ(machineValue(w, "UninstallString"), w.env.binDir + "/remollo \"" + t + "/uninstall.dat\"");
}

TEST(Installation, VanishedSourceAsksToRetryAndCancelLeavesTheInstallationIncomplete)
{
    InstallWorld w;
    const std::string t = w.target();
    const fs::path prices = w.dist / "apps/prices.huf";
    RecordingObserver seen;
    // The medium goes away just before the price list is copied.
    seen.onFile = [&](const std::string &dest) {
        if (dest == t + "/prices.huf")
            fs::remove(prices);
    };
    const InstallOutcome outcome = runInstallation(w.request(InstallMode::Full, t), seen);
    // No onMissing is set here, and the single entry shows that the question is then answered with
    // a cancel.
    EXPECT_THAT(seen.retried, ElementsAre(prices.string()));
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_THAT(outcome.failures[0], ::testing::StartsWith(std::string(texts::kCopyFailed) + " " + t + "/prices.huf"));
    // The observer is told the same texts, in the same order, as the outcome collects.
    EXPECT_EQ(seen.failures, outcome.failures);
    EXPECT_FALSE(outcome.complete());
    // The rest goes on, and the list still names the file, as an uninstall skips what is missing.
    EXPECT_FALSE(fs::exists(t + "/prices.huf"));
    EXPECT_TRUE(fs::exists(t + "/data/sheet.wmf"));
    // Counted as in the full list: four lines for headings and keys, then VartekZWPSoft2 at 4,
    // lang2.lng at 5 and prices.huf at 6.
    EXPECT_EQ((*readUninstallList(t + "/uninstall.dat"))[6], t + "/prices.huf");
}

TEST(Installation, RetryAfterTheSourceIsBackCopiesIt)
{
    InstallWorld w;
    const std::string t = w.target();
    const fs::path prices = w.dist / "apps/prices.huf";
    RecordingObserver seen;
    seen.onFile = [&](const std::string &dest) {
        if (dest == t + "/prices.huf")
            fs::rename(prices, w.root / "aside");
    };
    // The source is put back before true asks for another attempt, so that attempt finds it and a
    // single question is recorded. A successful retry leaves no failure behind, hence complete()
    // below.
    seen.onMissing = [&](const std::string &) {
        fs::rename(w.root / "aside", prices);
        return true;
    };
    EXPECT_TRUE(runInstallation(w.request(InstallMode::Full, t), seen).complete());
    EXPECT_EQ(seen.retried.size(), 1u);
    EXPECT_EQ(readBytes(t + "/prices.huf"), "scrambled prices\r\n");
}

TEST(Installation, MissingUninstallerIsReportedWithItsName)
{
    InstallWorld w;
    fs::remove(w.dist / "remollo");
    RecordingObserver seen;
    const InstallOutcome outcome = runInstallation(w.request(InstallMode::Partial, w.target()), seen);
    ASSERT_EQ(outcome.failures.size(), 1u);
    // The failure names the destination in the bin folder, not the source on the distribution. The
    // list is written all the same.
    EXPECT_NE(outcome.failures[0].find(w.env.binDir + "/remollo"), std::string::npos);
    EXPECT_TRUE(fs::exists(w.target() + "/uninstall.dat"));
}

TEST(Installation, UnwritableSettingsStoreStopsBeforeAnythingIsCopied)
{
    InstallWorld w;
    // A plain file at this path keeps the store from making its folder, so the first settings
    // write fails.
    writeBytes(w.env.registryDir, "a file where the store's folder belongs");
    RecordingObserver seen;
    const InstallOutcome outcome = runInstallation(w.request(InstallMode::Full, w.target()), seen);
    EXPECT_TRUE(outcome.registryFailed);
    EXPECT_FALSE(outcome.registryError.empty());
    EXPECT_FALSE(outcome.complete());
    // Target, bin folder and menu folder are all absent, which shows that the settings come before
    // any other change to the disk.
    EXPECT_FALSE(fs::exists(w.target()));
    EXPECT_FALSE(fs::exists(w.env.binDir));
    EXPECT_FALSE(fs::exists(w.env.dataHome));
}

TEST(Installation, TargetThatCannotBeMadeFailsEveryFileButKeepsTheSettings)
{
    InstallWorld w;
    // No folder can be made below a plain file, so creating the target fails although its path is
    // well formed.
    writeBytes(w.root / "blocker", "");
    const std::string t = (w.root / "blocker/ZWPSoft2").string();
    RecordingObserver seen;
    const InstallOutcome outcome = runInstallation(w.request(InstallMode::Full, t), seen);
    EXPECT_FALSE(outcome.complete());
    EXPECT_GE(outcome.failures.size(), 3u); // the two folders and the list
    // The settings were written before the copying failed and are not taken back.
    EXPECT_EQ(userValue(w, "InstallDir"), t);
}
