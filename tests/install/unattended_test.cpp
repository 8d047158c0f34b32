/*
 * Runs the staged setup and remollo programs as separate processes, and the distribution script,
 * then checks exit status, printed text and the files left behind. run() points the programs at
 * the world's home, so the folders they choose themselves must agree with the paths in w.env. In
 * the first test remollo works from the list that setup has just written, so the two are checked
 * as a pair. The last test builds a distribution from a small made-up stage folder.
 */
#include "install_world.h"

#include "base/settings.h"
#include "install/expand_copy.h"
#include "install/menu_group.h"

#include <gmock/gmock.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

// Runs a program of the runnable tree with the world's home, menus and settings store.
CommandRun run(const InstallWorld &w, const std::string &args)
{
    // Replaces whatever the tester's own environment holds for these variables, so the programs
    // work out their folders from the world's home and leave the real one alone.
    const std::string env =
        "env HOME=" + shellQuote(w.env.home) + " XDG_DATA_HOME= XDG_CONFIG_HOME= ZWP_REGISTRY_DIR= ";
    // The arguments go to the shell as they are, so callers must quote each path themselves.
    // Merging standard error puts error messages into the checked output too.
    return runCommand(env + args + " 2>&1");
}

const std::string kStage = ZWP_STAGE_DIR;

} // namespace

TEST(Unattended, InstallsAndUninstallsWithoutWindowsThroughTheUsersFolders)
{
    InstallWorld w;
    const CommandRun setup = run(w, kStage + "/setup --unattended --source " + shellQuote(w.dist.string()));
    ASSERT_EQ(setup.status, 0) << setup.output;
    // The word "expanded" together with both paths shows that the packed sheet was unpacked and
    // not just copied.
    EXPECT_THAT(setup.output, ::testing::HasSubstr("expanded " + w.dist.string() + "/data/sheet.wmf -> " + w.target() +
                                                   "/data/sheet.wmf"));
    EXPECT_THAT(setup.output, ::testing::HasSubstr("A program telepítése befejeződött"));
    // The defaults: the home's program folder, the settings store and menus of the home.
    EXPECT_EQ(readBytes(w.target() + "/data/sheet.wmf"), w.sheet);
    // The store returns an optional, and a missing value compares unequal to the path, so this
    // also checks that the value exists.
    EXPECT_EQ(SettingsStore(w.env.registryDir).readString(Hive::CurrentUser, kProgramKey, "InstallDir"), w.target());
    EXPECT_TRUE(fs::exists(menuGroupFiles(w.env, "ZWPSoft2").programEntry));
    EXPECT_TRUE(fs::exists(w.env.binDir + "/remollo"));

    // The staged uninstaller is run here, not the copy in the bin folder. The path of the list is
    // all it is told about the installation.
    const CommandRun remollo = run(w, kStage + "/remollo --unattended " + shellQuote(w.target() + "/uninstall.dat"));
    ASSERT_EQ(remollo.status, 0) << remollo.output;
    EXPECT_THAT(remollo.output, ::testing::HasSubstr("deleted " + w.target() + "/prices.huf"));
    // The whole target folder must be gone, not just the listed files; the menu entry and the
    // user's key go with it.
    EXPECT_FALSE(fs::exists(w.target()));
    EXPECT_FALSE(fs::exists(menuGroupFiles(w.env, "ZWPSoft2").programEntry));
    EXPECT_FALSE(SettingsStore(w.env.registryDir).keyExists(Hive::CurrentUser, kProgramKey));
}

TEST(Unattended, PartialInstallationIntoAGivenFolderAndGroup)
{
    InstallWorld w;
    const std::string target = (w.root / "Programs/ZWP").string();
    // The group name contains a space and so needs its quotes on the command line.
    const CommandRun setup = run(w, kStage + "/setup --unattended --partial --target " + shellQuote(target) +
                                        " --group 'Vartek ZWP' --source " + shellQuote(w.dist.string()));
    ASSERT_EQ(setup.status, 0) << setup.output;
    EXPECT_FALSE(fs::exists(target + "/data"));
    EXPECT_TRUE(fs::exists(menuGroupFiles(w.env, "Vartek ZWP").menuFile));
    // A partial installation leaves the data where it is, so the setting names the source folder
    // and not the target.
    EXPECT_EQ(SettingsStore(w.env.registryDir).readString(Hive::CurrentUser, kProgramKey, "DataDir"),
              w.dist.string() + "/data");
}

TEST(Unattended, FailuresEndWithANonZeroStatus)
{
    InstallWorld w;
    const std::string source = " --source " + shellQuote(w.dist.string());
    // Status 2 stands for a wrong command line and 1 for a run that failed, while asking for help
    // counts as success.
    EXPECT_EQ(run(w, kStage + "/setup --unattended --bogus").status, 2);
    EXPECT_EQ(run(w, kStage + "/setup --unattended --help").status, 0);
    EXPECT_EQ(run(w, kStage + "/setup --unattended").status, 1) << "no apps and data beside setup";
    // Leaving out the list is a command line error, whereas naming a list that does not exist, as
    // on the next line, is a failed run.
    EXPECT_EQ(run(w, kStage + "/remollo --unattended").status, 2);
    EXPECT_EQ(run(w, kStage + "/remollo --unattended " + shellQuote((w.root / "none.dat").string())).status, 1);

    fs::remove(w.dist / "remollo");
    const CommandRun incomplete = run(w, kStage + "/setup --unattended" + source);
    EXPECT_EQ(incomplete.status, 1);
    EXPECT_THAT(incomplete.output, ::testing::HasSubstr("A fájl másolása nem sikerült: " + w.env.binDir + "/remollo"));
    // The status is 1 because of one missing file, yet the rest is installed and the list is
    // written, so it can still be uninstalled.
    EXPECT_TRUE(fs::exists(w.target() + "/uninstall.dat"));

    const std::string hive = w.env.home + "/.config/VartekZWP2/HKEY_CURRENT_USER.ini";
    // The run above has left a hive file here. It has to go before a folder of the same name can
    // take its place.
    fs::remove(hive);
    // Writing a file below the hive's path turns that path into a folder, which setup then cannot
    // use as its settings file.
    writeBytes(hive + "/x", "a folder where the hive belongs");
    const CommandRun registry = run(w, kStage + "/setup --unattended" + source);
    EXPECT_EQ(registry.status, 1);
    EXPECT_THAT(registry.output, ::testing::HasSubstr("A rendszerleíró adatbázis (registry) nem szerkeszthető!"));
}

TEST(Distribution, LaysOutAppsDataAndBothProgramsWithPackedFiles)
{
    InstallWorld w;
    const fs::path stage = w.root / "stage";
    writeBytes(stage / "VartekZWPSoft2", "#!/bin/sh\n", fs::perms(0755));
    writeBytes(stage / "zwp", "#!/bin/sh\n", fs::perms(0755));
    writeBytes(stage / "prices.huf", "prices");
    writeBytes(stage / "lang2.lng", "english dictionary");
    // The sheet is used as content here so that the packed file can be expanded at the end and
    // compared with the original bytes.
    writeBytes(stage / "data/OR-CSP.txt", w.sheet);
    writeBytes(stage / "data/form1.bmp", std::string(3000, 'B'));
    writeBytes(stage / "data/tiny.txt", "too short");
    writeBytes(stage / "data/sheets/a.wmf", "a sheet");
    writeBytes(stage / "setup", "#!/bin/sh\n", fs::perms(0755));
    writeBytes(stage / "remollo", "#!/bin/sh\n", fs::perms(0755));
    const fs::path out = w.root / "out/dist";
    // A leftover from before: the exact comparison of the tree below fails if the script merely
    // copies over an existing folder.
    writeBytes(out / "stale", "from an earlier run");

    const CommandRun dist = runCommand(std::string(ZWP_SOURCE_DIR) + "/scripts/make-dist.sh " +
                                       shellQuote(stage.string()) + " " + shellQuote(out.string()) + " 2>&1");
    ASSERT_EQ(dist.status, 0) << dist.output;
    // Programs, prices and dictionary go into apps, the data folder keeps its sub-folder, and
    // setup and remollo lie at the top beside them.
    EXPECT_EQ(treeOf(out),
              (std::set<std::string>{"apps/", "apps/VartekZWPSoft2", "apps/zwp", "apps/prices.huf", "apps/lang2.lng",
                                     "data/", "data/OR-CSP.txt", "data/form1.bmp", "data/tiny.txt", "data/sheets/",
                                     "data/sheets/a.wmf", "setup", "remollo"}));
    // Packed files keep their names, so the content has to be examined to tell them from plain
    // ones. Data and dictionary are packed, the program is not.
    EXPECT_TRUE(isSzddFile((out / "data/OR-CSP.txt").string()));
    EXPECT_TRUE(isSzddFile((out / "apps/lang2.lng").string()));
    EXPECT_FALSE(isSzddFile((out / "apps/zwp").string()));
    EXPECT_EQ(readBytes(out / "data/tiny.txt"), "too short") << "too short to pack";
    // The permissions must survive the copying, or the program could not be started from the
    // distribution.
    EXPECT_EQ(fs::status(out / "apps/zwp").permissions(), fs::perms(0755));
    // The status tells an expansion from a plain copy, and the comparison after it completes the
    // round trip from packing to unpacking.
    ASSERT_EQ(expandCopy((out / "data/OR-CSP.txt").string(), (w.root / "expanded").string()), CopyStatus::Expanded);
    EXPECT_EQ(readBytes(w.root / "expanded"), w.sheet);

    // Without the uninstaller the stage is incomplete. The script must fail before it touches the
    // output folder, where setup from the first run is still expected.
    fs::remove(stage / "remollo");
    EXPECT_NE(runCommand(std::string(ZWP_SOURCE_DIR) + "/scripts/make-dist.sh " + shellQuote(stage.string()) + " " +
                         shellQuote(out.string()) + " 2>&1")
                  .status,
              0);
    EXPECT_TRUE(fs::exists(out / "setup")) << "a failed run leaves the previous folder";
}
