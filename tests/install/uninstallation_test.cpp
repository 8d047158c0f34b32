/*
 * Runs the uninstaller on a finished installation and checks both what goes and what stays. Each
 * test builds an Installed world, whose constructor performs the installation, may then change
 * files, list or settings store, and calls runUninstallation with a list path, the environment and
 * an observer. The outcome, the file trees, the settings keys and the menu files are then compared
 * with the state before.
 */
#include "install_world.h"

#include "base/settings.h"
#include "install/menu_group.h"
#include "install/uninstall_list.h"
#include "install/uninstallation.h"

#include <gmock/gmock.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

const std::string kUserKey = "\\Software\\VartekZWP2";
const std::string kUninstallKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VartekZWP2";

struct Installed : InstallWorld {
    // A failed installation is reported by EXPECT_TRUE, which does not stop the test, so the
    // checks that follow may fail as a consequence.
    explicit Installed(InstallMode mode)
    {
        RecordingObserver seen;
        EXPECT_TRUE(runInstallation(request(mode, target()), seen).complete());
        // Settings of the program itself live under the same key and go with it.
        SettingsStore(env.registryDir).writeString(Hive::CurrentUser, kUserKey, "Price", "prices.huf");
        // A neighbouring key that the uninstaller must leave alone; the full-installation test
        // looks for it afterwards.
        SettingsStore(env.registryDir).writeString(Hive::CurrentUser, "\\Software\\Other", "Keep", "yes");
    }

    bool hasKey(Hive hive, const std::string &key) const { return SettingsStore(env.registryDir).keyExists(hive, key); }
    std::string list() const { return target() + "/uninstall.dat"; }
    // True only when all four paths are absent. A false result therefore proves no more than that
    // at least one of them is left.
    bool menuGone() const
    {
        const MenuGroupFiles f = menuGroupFiles(env, "ZWPSoft2");
        return !fs::exists(f.menuFile) && !fs::exists(f.programEntry) && !fs::exists(f.removeEntry) &&
               !fs::exists(f.directoryEntry);
    }
};

struct CountingObserver : UninstallObserver {
    int registryFailures = 0;
    void registryFailed() override { ++registryFailures; }
};

} // namespace

TEST(Uninstallation, FullInstallationIsRemovedWithItsFoldersKeysAndMenuGroup)
{
    Installed w(InstallMode::Full);
    // Taken after installing and before uninstalling, so a difference later can only come from the
    // uninstaller. The tree holds paths, not file contents.
    const std::set<std::string> distBefore = treeOf(w.dist);
    CountingObserver seen;
    const UninstallOutcome outcome = runUninstallation(w.list(), w.env, seen);
    EXPECT_TRUE(outcome.complete());
    EXPECT_FALSE(fs::exists(w.target()));
    EXPECT_TRUE(fs::exists(w.root / "home/.local/opt/Vartek")) << "only folders of listed files go";
    EXPECT_FALSE(w.hasKey(Hive::CurrentUser, kUserKey));
    EXPECT_FALSE(w.hasKey(Hive::LocalMachine, kUninstallKey));
    EXPECT_TRUE(w.hasKey(Hive::CurrentUser, "\\Software\\Other"));
    EXPECT_TRUE(w.menuGone());
    EXPECT_TRUE(fs::exists(fs::path(w.env.binDir) / "remollo")) << "the uninstaller does not remove itself";
    EXPECT_EQ(treeOf(w.dist), distBefore);
    EXPECT_EQ(seen.registryFailures, 0);
}

TEST(Uninstallation, PartialInstallationLeavesTheDistributionUntouched)
{
    Installed w(InstallMode::Partial);
    const std::set<std::string> distBefore = treeOf(w.dist);
    CountingObserver seen;
    EXPECT_TRUE(runUninstallation(w.list(), w.env, seen).complete());
    EXPECT_FALSE(fs::exists(w.target()));
    EXPECT_EQ(treeOf(w.dist), distBefore);
    EXPECT_TRUE(w.menuGone());
}

TEST(Uninstallation, FilesThatAreNotListedStayWithTheirFolders)
{
    Installed w(InstallMode::Full);
    // One unlisted file lies in the target folder and one in data/, so both folders have to
    // survive. The exact set expected below also shows that uninstall.dat itself is gone.
    writeBytes(w.target() + "/my design.ZWP", "ZWP2\r\n");
    writeBytes(w.target() + "/data/notes.txt", "mine");
    CountingObserver seen;
    EXPECT_TRUE(runUninstallation(w.list(), w.env, seen).complete());
    EXPECT_EQ(treeOf(w.target()), (std::set<std::string>{"my design.ZWP", "data/", "data/notes.txt"}));
}

TEST(Uninstallation, ListOfOnlyTheHeaderRemovesKeysAndGroupButNoFile)
{
    Installed w(InstallMode::Full);
    const std::set<std::string> before = treeOf(w.target());
    // The list lies outside the target folder, so writing it does not disturb the tree compared at
    // the end.
    const std::string headerOnly = (w.root / "header-only.dat").string();
    writeBytes(headerOnly, uninstallListText(uninstallListHeader()));
    CountingObserver seen;
    EXPECT_TRUE(runUninstallation(headerOnly, w.env, seen).complete());
    EXPECT_FALSE(w.hasKey(Hive::CurrentUser, kUserKey));
    EXPECT_FALSE(w.hasKey(Hive::LocalMachine, kUninstallKey));
    EXPECT_TRUE(w.menuGone());
    EXPECT_EQ(treeOf(w.target()), before);
}

TEST(Uninstallation, MissingOrShortListIsRefusedBeforeAnythingIsRemoved)
{
    Installed w(InstallMode::Full);
    const std::set<std::string> before = treeOf(w.target());
    const std::string twoLines = (w.root / "short.dat").string();
    writeBytes(twoLines, "[Keys]\r\n" + kUserKey + "\r\n");
    // The four refused paths are a list of two lines, an absent file, an empty path and a folder.
    // They share one installation because a refusal must change nothing; its state is checked once
    // after the loop.
    for (const std::string &path : {twoLines, (w.root / "absent.dat").string(), std::string(), w.target()}) {
        CountingObserver seen;
        const UninstallOutcome outcome = runUninstallation(path, w.env, seen);
        EXPECT_TRUE(outcome.refused) << path;
        EXPECT_FALSE(outcome.complete());
    }
    EXPECT_TRUE(w.hasKey(Hive::CurrentUser, kUserKey));
    EXPECT_TRUE(w.hasKey(Hive::LocalMachine, kUninstallKey));
    EXPECT_FALSE(w.menuGone());
    EXPECT_EQ(treeOf(w.target()), before);
}

TEST(Uninstallation, UnusableSettingsStoreIsReportedForEachKeyAndTheFilesStillGo)
{
    Installed w(InstallMode::Full);
    const SettingsStore store(w.env.registryDir);
    // A folder in place of each hive file makes the store unusable. The file has to go first,
    // since a folder cannot be created over it. One key in each of the two hives gives the two
    // failures expected.
    for (Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
        fs::remove(store.hiveFile(hive));
        fs::create_directory(store.hiveFile(hive));
    }
    CountingObserver seen;
    const UninstallOutcome outcome = runUninstallation(w.list(), w.env, seen);
    EXPECT_EQ(seen.registryFailures, 2);
    EXPECT_EQ(outcome.registryFailures, 2);
    EXPECT_FALSE(outcome.complete());
    EXPECT_FALSE(fs::exists(w.target()));
}

TEST(Uninstallation, ListedFilesAlreadyGoneAreSkipped)
{
    Installed w(InstallMode::Full);
    // One file is taken from data/ and one from the target folder: both folders must still be
    // removed although a listed file in them is no longer there.
    fs::remove(w.target() + "/data/OR-CSP.txt");
    fs::remove(w.target() + "/prices.huf");
    CountingObserver seen;
    EXPECT_TRUE(runUninstallation(w.list(), w.env, seen).complete());
    EXPECT_FALSE(fs::exists(w.target()));
}
