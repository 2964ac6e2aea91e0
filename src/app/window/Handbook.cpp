/*
 * Builds the pages of the user's handbook as translated HTML, one private function to a page.
 * pages() pairs each body with its title, and table() flattens the pairs into a single string
 * list; contactPage() goes the same way with a page that depends on two addresses. No state is
 * kept, so each call translates anew and follows the language installed at that moment. The page
 * texts are raw string literals in which everything counts, line breaks included, and the whole
 * literal is the key for its translation: after a change of even one word, the old translation is
 * no longer found.
 */
#include "app/window/Handbook.h"

#include "server/HtmlLink.h"

#include <initializer_list>
#include <utility>

namespace {

// Returns title and text in turn, followed by one empty string. Titles are therefore at the even
// places and texts at the odd ones, and the length is odd: nine pages give 19 strings, the single
// contact page gives 3. The titles must arrive translated, because this free function has no tr()
// of its own.
QStringList table(std::initializer_list<std::pair<QString, QString>> pages)
{
    QStringList texts;
    // The plus signs bind tighter than <<, so each page adds exactly two strings. The title is
    // used twice, once bare and once inside the heading. It is not escaped there, so a title with
    // < or & in it would be read as markup.
    for (const auto& [title, body] : pages)
        texts << title << "<h2>" + title + "</h2>" + body;
    return texts << QString();
}

} // namespace

QStringList Handbook::pages()
{
    // The order here is the order of the pages, and one text relies on it: the introduction ends
    // by announcing that the next page leads through a first graph, so the quick start has to stay
    // second. A new page needs its entry here, with a title that is translated separately from the
    // body.
    return table({
        {tr("Introduction"), _introduction()},
        {tr("Quick Start"), _quickStart()},
        {tr("Main Window"), _mainWindow()},
        {tr("Main Menu"), _mainMenu()},
        {tr("Main Graphical Display"), _display()},
        {tr("Reference Point Panel"), _referencePointPanel()},
        {tr("Markers List"), _markerList()},
        {tr("Error Edition Dialog"), _errorDialog()},
        {tr("Print Dialog"), _printDialog()},
    });
}

// Makes a list of one page in the same form as pages(). Either address may be empty, independently
// of the other; its paragraph then falls back to a wording without a link, so that no sentence is
// left with a gap.
QStringList Handbook::contactPage(const QString& downloadAddress, const QString& reportAddress)
{
    // The address is filled in by a single arg() call, and the result is joined to the other
    // paragraphs only afterwards. A second arg() on the finished text could mistake a
    // percent-encoded character in the address, such as %20, for a place marker. The address
    // serves as both the target and the visible text of the link.
    const QString download =
        downloadAddress.isEmpty()
            ? tr("<p>For newer versions, look where you got this copy of Dravinote.</p>")
            : tr("<p>Newer versions are published at %1.</p>").arg(htmlLink(downloadAddress, downloadAddress));
    const QString reports =
        reportAddress.isEmpty()
            ? tr("<p>Send suggestions and error reports to whoever provided this copy.</p>")
            : tr("<p>Send suggestions and error reports to %1.</p>").arg(htmlLink(reportAddress, reportAddress));
    const QString advice = tr(R"(
<p>A helpful report tells what you did, what you expected and what happened, and names the version that
<b>Help &gt; About Dravinote</b> shows. If numbers look wrong, add the image and the file that
<b>File &gt; Export</b> writes.</p>)");

    return table({{tr("Contact"), download + reports + advice}});
}

// Defines the two words that the other pages build on: global for pixels of the picture, local for
// units of the axes. They are the same terms as the column titles of RefPointModel and the
// accessors of RefPoint, so a renaming in the interface has to reach this text too.
QString Handbook::_introduction()
{
    return tr(R"(
<p>You have a picture of a graph, from a paper, a scan or a screenshot, and you need the numbers behind it. Dravinote
reads them off the picture: the coordinates of the data points, and the sizes of their error bars.</p>
<p>This takes two steps:</p>
<ol>
<li><b>Tell it the scale.</b> Click three places whose coordinates you know, such as tick marks on the axes, and type
those coordinates. From these <i>reference points</i> Dravinote knows the coordinates of every place in the picture,
even if the scan is tilted. Each axis can be linear or logarithmic.</li>
<li><b>Click the data points.</b> Each click sets a <i>marker</i>. The markers make a table that you can copy as plain
columns, as a LaTeX table or as C arrays.</li>
</ol>
<p>Two words come up everywhere. A <i>global</i> position is a place in the picture, in pixels from its top left corner.
A <i>local</i> position is the same place in the units of the graph's axes: the numbers that you are after.</p>
<p>Your picture is never changed. Your work on it is saved when you open another picture or leave the program, and is
there again when you come back. It is kept, with your settings, in the file <tt>.dravinoterc</tt> in your home
directory.</p>
<p>The next page takes you through a first graph.</p>)");
}

// The steps are in the order in which the program can follow them: a click sets reference points
// until the scale is known, and only then markers. The bold words quote menu entries and labels,
// and have to change along with them, in the translations as well.
QString Handbook::_quickStart()
{
    return tr(R"(
<h3>1. Open the picture</h3>
<p>Choose <b>File &gt; Open</b> and pick an image file, such as a PNG or a JPEG. If an axis of the graph is logarithmic,
tick its <b>Use log scale</b> box at the bottom of the window.</p>
<h3>2. Set three reference points</h3>
<p>Click a place whose coordinates you know, type its x and y in the dialog, and press <b>Ok</b>. Do this three times.
The three must not lie on one straight line, and the further apart they are, the more precise the result. A good choice
is the corner where the axes meet, the last tick of the horizontal axis, and the last tick of the vertical one.</p>
<p>If you missed the place a little, drag the point, or select it and move it with the arrow keys. Then check the scale:
point at some other tick, and compare with the coordinates at the bottom right of the window.</p>
<h3>3. Set the markers</h3>
<p>From now on, each click sets a marker, and its coordinates appear in the list on the right.
<b>Edit &gt; Undo</b> takes a wrong one back.</p>
<h3>4. Add errors, if the graph has error bars</h3>
<p><b>Edit &gt; Add Default Statistical Errors</b> gives a vertical error bar to each marker that has none, and
<b>Add Default Systematic Errors</b> a second kind of error. Their first size is a fraction of the coordinate, which you
can change under <b>Settings &gt; Configure Dravinote &gt; Appearance</b>. For horizontal bars too, set a horizontal
error there.</p>
<h3>5. Adjust</h3>
<p>Zoom in with <b>Edit &gt; Zoom In</b>. Drag each marker onto its data point, and the ends of its bars onto the ends
of the bars in the picture.</p>
<h3>6. Go on to the next curve</h3>
<p>Keep each curve in a <i>marker set</i> of its own: the plus button above the list starts a new one. All sets share
the reference points.</p>
<h3>7. Take the numbers</h3>
<p>Choose <b>File &gt; Print Markers</b> (with several sets, <b>Print Active Marker Set</b> or
<b>Print All Markers</b>). Pick a format, select the text and copy it.</p>)");
}

// The pointer's position is described in pixels of the zoomed picture, unlike the global positions
// of the introduction. At a zoom of 200 %, the place with the global position (100, 50) is thus
// shown as (200, 100). Keep the two apart when rewording.
QString Handbook::_mainWindow()
{
    return tr(R"(
<ul>
<li>At the top are the <b>menu bar</b>, and a tool bar with Open, Save, Reload, Undo, Redo, Import and Export.</li>
<li>The <b>display</b>, on the left, shows the picture with your reference points and markers.</li>
<li>The <b>marker list</b>, on the right, shows the coordinates of the markers. Drag the gap between it and the display
to make it wider.</li>
<li>The <b>reference point panel</b>, below both, shows the three reference points, the zoom, and whether the axes are
logarithmic.</li>
<li>The <b>status bar</b>, at the bottom, shows the picture's file, the pointer's position in pixels of the zoomed
picture and, once the reference points are set, in the units of the graph. Last comes the time.</li>
</ul>
<p>The window shows one picture at a time, and Dravinote runs only once on a display: while it is open, a second start
ends at once. For a second window, start it as <tt>dravinote --no-server</tt>.</p>)");
}

// What is said about undo has to match the commands derived from UndoCommand. Those for reference
// points cover moving and removing; a move exchanges only the position in the picture, which is
// why typed coordinates are named as an exception. When an action gains or loses a command, this
// paragraph needs a change.
QString Handbook::_mainMenu()
{
    return tr(R"(
<h3>File</h3>
<ul>
<li><b>Open</b> saves your work and shows another picture. If you have worked on that one before, you can go on with the
existing data, or start an empty version beside it.</li>
<li><b>Open Recent</b> lists the pictures that you have worked on; further versions are marked (v2), (v3) and so on. A
picture that is no longer in its place is grey. <b>Clean</b> removes those entries <i>with their markers</i>. To keep
the markers of a picture that has moved, use <b>Change File</b> under
<b>Settings &gt; Configure Dravinote &gt; Recent Files</b>.</li>
<li><b>Save</b> saves your work now. <b>Reload</b> drops what you did since the last save or import.</li>
<li><b>Print Markers</b> shows the table as text to copy.</li>
<li><b>Export</b> writes your work on this picture into an XML file, to keep or to pass on; the picture itself is not in
it. <b>Import</b> reads such a file, and asks before it replaces anything.</li>
<li><b>Exit</b> saves your work and leaves the program, as closing the window does. If your work cannot be saved, you
can stay and keep it.</li>
</ul>
<h3>Edit</h3>
<ul>
<li><b>Undo</b> and <b>Redo</b> step through your changes to this picture's markers, and the moving and removing of
reference points. Sorting the markers and typing a reference point's coordinates are not such steps.</li>
<li><b>Zoom In</b> and <b>Zoom Out</b> change the size of the picture on the screen.</li>
<li><b>Add Default Statistical Errors</b> and <b>Add Default Systematic Errors</b> give that kind of error to each
marker of the current set that lacks it.</li>
</ul>
<h3>Settings</h3>
<ul>
<li>The three <b>Show</b> entries choose what is drawn over the picture.</li>
<li><b>Configure Dravinote</b> has the colours and sizes of the markers, the default errors, the hints, the fonts and
the list of recent files.</li>
<li><b>Configure Marker Format for Printing</b> sets how many digits the numbers have.</li>
</ul>
<h3>Help</h3>
<p>This handbook, and the versions of Dravinote and of Qt.</p>)");
}

// The step of an arrow key is given in screen pixels, so its size in the picture depends on the
// zoom: at 200 % one press moves a point by half a pixel of the picture. That is why the table
// advises zooming in for finer steps.
QString Handbook::_display()
{
    return tr(R"(
<p>Each point is drawn as a circle around its position. Unless you change the colours, reference points are blue, the
markers of the current set orange, those of other sets grey, and what is selected dark red. What the pointer is over
turns yellow. A statistical error is drawn as a bar, and a vertical systematic error as a box.</p>
<p>A hint in the top left corner tells what the left mouse button would do at the pointer's place. Two dotted
<i>scan lines</i> follow the pointer, to help you line it up with the axes.</p>
<table cellspacing="0" cellpadding="4" border="1">
<tr><th>Do this</th><th>To</th></tr>
<tr><td>Click a free place</td><td>set a marker, or a reference point as long as the scale is not known</td></tr>
<tr><td>Click a point</td><td>select it</td></tr>
<tr><td>Drag a point</td><td>move it</td></tr>
<tr><td>Drag the end of an error bar</td><td>change that side of the error</td></tr>
<tr><td>Press an arrow key</td><td>move what is selected by one pixel of the screen: zoom in for finer steps</td></tr>
<tr><td>Press Delete</td><td>remove what is selected</td></tr>
<tr><td>Drag with Shift held</td><td>scroll the picture</td></tr>
<tr><td>Turn the wheel with Shift held</td><td>zoom</td></tr>
<tr><td>Click the right button</td><td>copy, paste or remove a marker, or edit its errors</td></tr>
</table>
<p>Markers stay at their places in the picture. When you correct a reference point, the coordinates of all markers are
worked out anew.</p>)");
}

// The grey list mentioned here is what RefPointModel::setValid(false) brings about. The closing
// section gives the conditions for a known scale. Three places on one line, such as (0, 0), (100,
// 0) and (200, 0), tell nothing about the direction across it, and zero or a negative value has no
// logarithm.
QString Handbook::_referencePointPanel()
{
    return tr(R"(
<p>The panel has a row for each of the three reference points: first its position in the picture, then the coordinates
that you typed for it. Each row has two buttons:</p>
<ul>
<li>The pencil lets you correct the coordinates.</li>
<li>The minus erases the point, so that your next click in the picture defines it anew. Your markers are kept. Their
list is grey until the three points are complete again.</li>
</ul>
<p>Click the text of a row to select its point. Dotted lines then run through it across the whole picture, and the arrow
keys move it: the best way to put it exactly on an axis.</p>
<p><b>Zoom</b> offers fixed sizes, and <b>Fit Width</b>, <b>Fit Height</b> and <b>Fit Page</b>, which follow the size of
the window. The two buttons beside it zoom out and in. The zoom has no effect on the coordinates.</p>
<p>Tick <b>Use log scale for horizontal axis</b> or <b>Use log scale for vertical axis</b> for an axis on which equal
steps mean equal factors, such as 1, 10, 100. Type the values as they are written on the axis, not their logarithms.</p>
<h3>If clicks do not set markers</h3>
<p>Then the scale is not known. Check that all three points are set, that neither their places in the picture nor their
coordinates lie on one straight line, and that their coordinates on a logarithmic axis are greater than zero.</p>)");
}

// Several statements mirror code elsewhere. The index counts from 0 because RefPointModel shows
// the bare row number. Regularize is described as regularized() works: it sorts by image x and
// interpolates on straight lines, so five markers over a width from 0 to 100 come to lie at 0, 25,
// 50, 75 and 100.
QString Handbook::_markerList()
{
    return tr(R"(
<p>The list has a row for each marker of the current set, in the order in which they are printed. At first it shows the
columns <b>Index</b>, the number of the row from 0 on, and <b>Local</b>, the coordinates in the graph. Click the header
with the right button to show or hide the others: <b>Global</b>, the position in pixels, and the four errors.</p>
<p>Click a row to select its marker, and another with Shift held to select all between. The buttons beside the list
are:</p>
<ul>
<li><b>Remove Selection</b>.</li>
<li><b>Move Selection Up</b> and <b>Move Selection Down</b>, which change the order of the rows.</li>
<li><b>Sort Markers</b>, which orders them from left to right in the picture.</li>
<li><b>Print Markers</b>, which shows the table as text to copy.</li>
<li><b>Tools</b>. It sets the format of the numbers, and whether the set is drawn as symbols, as lines between the
markers, or as both. Its <b>Regularize</b> replaces the markers by new ones at even steps from left to right, on the
lines between the old ones. That turns a curve traced by hand into a regular table.</li>
</ul>
<p>A click on a row with the right button also removes, moves and sorts, and lets you edit the marker's errors or give
it the default ones.</p>
<h3>Marker sets</h3>
<p>Use one set for each curve. <b>Marker set</b>, above the list, chooses the current one, which takes the new markers.
The other sets are drawn in grey, and a click on one of their markers makes its set current. The plus button adds a set.
The minus button removes the current set with all its markers; <i>this cannot be undone</i>.</p>)");
}

// The example for fractional errors multiplies the fraction by the marker's coordinate: 0.2 at y =
// 50 gives 10, so a bar with that error on both sides reaches from 40 to 60.
QString Handbook::_errorDialog()
{
    return tr(R"(
<p>Use this dialog when you know a marker's errors as numbers. Click the marker with the right button, in the picture or
in the list, and choose to edit its errors.</p>
<p>At the top are the marker's position in the picture (<b>Global coordinates</b>) and in the graph
(<b>Local coordinates</b>). Below come the <b>Statistical errors</b> and the <b>Systematic errors</b>, each with a
horizontal and a vertical row. If your graph has only one kind of error bar, use the statistical errors. The horizontal
systematic error cannot be edited.</p>
<p>The first box of a row chooses the kind of error:</p>
<ul>
<li><b>None</b>: the marker has no such error.</li>
<li><b>Symetric</b>: the first number holds for both directions.</li>
<li><b>Asymetric</b>: the first number is the plus error, and the second the minus error.</li>
</ul>
<p>The numbers are in the units of the axis, and are written with a decimal point. With <b>Fractional</b> ticked they
are fractions of the marker's coordinate: 0.2 on a marker at y = 50 is an error of 10.</p>
<p>Where the marker has no statistical error yet, the dialog proposes the default one. Choose <b>None</b> if you do not
want it.</p>)");
}

QString Handbook::_printDialog()
{
    return tr(R"(
<p>This dialog shows your markers as text. Nothing goes to a printer: select the text (Ctrl+A), copy it (Ctrl+C) and
paste it where you need it. <b>Format</b> chooses its form:</p>
<ul>
<li><b>Raw</b>: aligned columns below a line of titles.</li>
<li><b>LaTeX</b>: a <tt>tabular</tt> environment.</li>
<li><b>C</b>: an array for each column, and the number of points.</li>
</ul>
<p>An error has a column only if some marker has that error. Errors are always printed in the units of the axis,
fractional ones too.</p>
<p>With several marker sets, tick the ones that you want under <b>Data Sets</b>. When more than one is ticked, the names
end in the number of their set, as in <tt>x_set2</tt>.</p>
<h3>The number of digits</h3>
<p>Numbers have three decimals at first, so <i>very small values are printed as 0.000</i>. The button beside
<b>Format</b> changes this, for the coordinates (<b>Local positions</b>) and for the <b>Errors</b>. For the number
0.00012345:</p>
<table cellspacing="0" cellpadding="4" border="1">
<tr><th>Format</th><th>Gives</th></tr>
<tr><td><tt>%.3f</tt></td><td>0.000</td></tr>
<tr><td><tt>%.6f</tt></td><td>0.000123</td></tr>
<tr><td><tt>%.2e</tt></td><td>1.23e-04</td></tr>
</table>)");
}
