// The running program's state: the design with its price lists and joint data, where
// the program and its data lie, the file the design came from, and the operations of
// the File menu. The desktop program keeps one for its whole run; a zwp command keeps
// one for its run. Everything a recalculation needs goes through it, so the hooks of
// the views and the bill of materials have one owner.
#pragma once

#include "base/message_boxes.h"
#include "base/settings.h"
#include "bom/bom_run.h"
#include "bom/joint_data.h"
#include "bom/price_list.h"
#include "controls/number_text.h"
#include "documents/document_fields.h"
#include "documents/document_inputs.h"
#include "model/design.h"
#include "model/design_history.h"
#include "model/panel_handlers.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zwp
{

// A failure the caller must handle that no message box of the program reports (a price
// list file named by the caller that cannot be read).
struct ProjectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SessionSetup {
    std::string programDir;  // empty: $ZWP_PROGRAM_DIR, else the executable's directory
    std::string dataDir;     // empty: the settings store's DataDir, else programDir/data
    std::string registryDir; // empty: the user's settings store
    // The panel applies the stored cladding defaults to lists without a choice; off,
    // a loaded design depends on its file alone.
    bool storedDefaults = true;
    // A code the price list lacks is appended to the list's file; off, only the list in
    // memory gets it.
    bool writeMissingPrices = true;
};

class Session
{
  public:
    // The message boxes belong to the caller and must outlive the session.
    explicit Session(MessageBoxes &boxes, SessionSetup setup = {});
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Start-up, in the program's order: joint data and price lists when the window is
    // made; the language, the price list choice and a new design when it is shown.
    bool loadJointData();  // dataDir()/OR-CSP.txt; false, reported, when it cannot be read
    void listPriceLists(); // every prices.* file of the program directory
    // The run's language: texts, dictionary and the language's data directory.
    void setLanguage(int language);
    // The list named by the stored choice, else the first; with none, the error box and
    // nothing is priced. A chosen list recalculates the design.
    bool selectPriceListAtStart();
    // The price list box's change: selects the titled list and recalculates.
    bool choosePriceList(const std::string &title);
    // Prices against one given file, listed as the only list; ProjectError when it
    // cannot be read.
    void usePriceListFile(const std::string &path);

    // The screen's steps of a recalculation (picture, 3D, views). The bill of materials
    // is the session's own step: it runs first, then `hooks.buildBom` (to show it).
    void setViewHooks(RecalcHooks hooks);
    void recalculate(bool resizePicture, bool full);

    // File menu. New: a new design with the issuer data and today's dates in the page
    // fields (or blank fields). Open: a file that is not a project leaves the design
    // untouched; otherwise the design is reset, takes the file's name and loads it
    // (a load error is shown and what was read stays). Save: an untitled design is not
    // saved (false), the caller asks for a name and calls saveAs.
    void newDesign(bool documentDefaults = true);
    bool openProject(const std::string &path);
    bool save();
    bool saveAs(const std::string &path);

    // At close: the chosen price list is remembered for the next start.
    bool storePriceChoice();
    // The issuer data kept by the program, and storing it (issuer data dialog).
    IssuerData issuer() const;
    bool storeIssuer(const IssuerData &issuer);

    // The page fields of a new design: issuer data, today and today + 30 days.
    DocumentFields freshDocumentFields() const;
    // Blank page fields take their value from freshDocumentFields().
    void fillBlankDocumentFields();
    // What the quotation and the order form print for the current design and prices.
    DocumentInputs documentInputs() const;

    // Undo and redo over the user's changes of the design; New and Open start afresh.
    DesignHistory &history() { return history_; }
    // One change of the user's (a handler of the panel, the picture or the wall-module
    // dialog) as one undo step.
    template <class Action> bool edit(Action &&action)
    {
        return history_.record(design_, std::forward<Action>(action));
    }
    bool undo() { return history_.undo(design_, env_.hooks); }
    bool redo() { return history_.redo(design_, env_.hooks); }

    Design &design() { return design_; }
    const Design &design() const { return design_; }
    // For the panel's handlers, the openings picture and the wall-module dialog.
    const PanelEnv &panelEnv() const { return env_; }
    PriceBook &prices() { return prices_; }
    const PriceBook &prices() const { return prices_; }
    const JointData &joints() const { return joints_; }
    const BillOfMaterials &bom() const { return bom_; }
    SettingsStore &settings() { return store_; }
    const NumberLocale &numberLocale() const { return locale_; }

    const std::string &programDir() const { return programDir_; }
    const std::string &dataDir() const { return dataDir_; }
    // The current file, or the translated untitled name.
    std::string fileName() const;
    bool untitled() const { return fileName_.empty(); }
    // The file's name without its folder and extension, the untitled name's likewise: what
    // page titles and the names proposed for exports begin with.
    std::string designName() const;
    bool modified() const { return design_.model.modified; }
    // "Vartek-ZWPSoft v2.0 - " + file name + " (" + price list + ")".
    std::string windowTitle() const;
    // Data files the session needed and could not read (the joint data).
    const std::vector<std::string> &missingFiles() const { return missingFiles_; }

  private:
    void runBom(Design &design);
    void reportRegistryFailure();

    MessageBoxes &boxes_;
    SettingsStore store_;
    std::string programDir_, baseDataDir_, dataDir_;
    NumberLocale locale_;
    PanelEnv env_; // owns the recalculation hooks
    Design design_;
    DesignHistory history_;
    PriceBook prices_;
    JointData joints_;
    BillOfMaterials bom_;
    std::string fileName_; // empty: untitled
    std::vector<std::string> missingFiles_;
};

} // namespace zwp
