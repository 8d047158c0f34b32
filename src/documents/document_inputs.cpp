/*
 * Gathers a design's panel choices, model and page fields, with the amounts, counts and number
 * format passed in, into one value for the pages to print from. Measurements, openings and end
 * walls come from the model, while checked buttons and shown texts come from the panel. Strings
 * and lists are copied, so the result keeps what held at the moment of the call.
 */
#include "documents/document_inputs.h"

#include "model/design.h"
#include "model/panel_texts.h"

namespace zwp
{

namespace
{

// The coating as its list shows it: an English page says "Poliester", not the stored word.
ColourChoice choiceOf(const ComboBox &coating, const ComboBox &colour)
{
    return {colour.text(), shownItemText(PanelBox::RoofCoating, coating.text())};
}

} // namespace

DocumentInputs documentInputsOf(const Design &design, const DocumentAmounts &amounts, const OpeningCounts &counts,
                                const std::string &currencyText, const NumberLocale &locale)
{
    const Panel &p = design.panel;
    const BuildingModel &m = design.model;
    DocumentInputs in;
    in.width = m.buildingWidth;
    in.length = m.buildingLength;
    in.eavesHeight = m.eavesHeight;
    in.insulated = p.radio[kInsulated].checked;
    in.uninsulated = p.radio[kUninsulated].checked;
    in.withEaves = p.radio[kEaves].checked;
    in.withoutEaves = p.radio[kNoEaves].checked;
    in.trapezoidRoof = p.radio[kTrapezoidRoof].checked;
    in.tileRoof = p.radio[kTileRoof].checked;
    in.overhangText = p.ereszcombo.text();
    // The position, not the text, so the order form picks its mark without comparing translated
    // words.
    in.wallProfileIndex = p.oldalfal.itemIndex;

    in.front = {m.frontEndDepth, m.frontOpen, m.frontRecessed};
    in.back = {m.backEndDepth, m.backOpen, m.backRecessed};
    in.endBayClad = p.burkolt.checked;

    in.roof = choiceOf(p.bevonat1, p.tetoszin);
    in.wall = choiceOf(p.bevonat2, p.oldalszin);
    in.ridge = choiceOf(p.bevonat3, p.gerincszin);
    in.eavesFlashing = choiceOf(p.szegbev1, p.szeg1);
    in.cornerFlashing = choiceOf(p.szegbev2, p.szeg2);
    in.openingFlashing = choiceOf(p.szegbev3, p.szeg3);

    // Colour, size and downpipes are copied even when the gutter box is clear; a page must test
    // this flag before it prints them.
    in.gutter = p.KellEresz.checked;
    in.gutterColourCode = p.ereszszin.text();
    in.gutterSize = p.meret.text();
    in.downpipes = p.LefDB.text();

    in.openings = m.openings;
    in.fieldMarks = m.fieldMarks;
    in.frontStuds = m.studs[0];
    in.backStuds = m.studs[1];
    // Millimetres, unlike the three dimensions above in metres; the sketch divides by 1000.
    in.openBayClearHeight = m.eavesBeamBottom;

    in.amounts = amounts;
    in.counts = counts;
    in.currencyText = currencyText;
    in.locale = locale;
    in.fields = design.documents;
    return in;
}

} // namespace zwp
