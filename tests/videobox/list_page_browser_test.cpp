// Opens a rendered list page in headless Chromium and checks what a user meets: the
// rows and their links, names shown as written, and the hover script.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "videobox/play_lists.h"

namespace {

using videobox::ListKind;
using videobox::PlayLists;

// Searches each colon-separated folder in PATH for chromium, then chromium-browser. An empty
// result makes the test skip.
std::string find_chromium() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        for (const char* name : {"chromium", "chromium-browser"})
            if (std::filesystem::exists(std::filesystem::path(folder) / name))
                return (std::filesystem::path(folder) / name).string();
    return {};
}

// Loads c.htm in a frame of the same folder, reads the rows, then moves the pointer over
// and off the second row, and leaves what it saw as "key=value" lines, values URI-encoded.
constexpr const char* probe_page = R"(<html><body><iframe id="f" src="c.htm"></iframe><pre id="out"></pre>
<script>
window.addEventListener('load', function () {
  var out = [];
  function put(key, value) { out.push(key + '=' + encodeURIComponent(String(value))); }
  var d = document.getElementById('f').contentDocument;
  var rows = d.getElementById('v1').rows;
  put('rows', rows.length);
  for (var i = 0; i < rows.length; i++) {
    var name = rows[i].cells[0].getElementsByTagName('a')[0];
    var del = rows[i].cells[1].getElementsByTagName('a')[0];
    put('title' + i, name.getAttribute('title'));
    put('text' + i, name.textContent);
    put('open' + i, name.getAttribute('href'));
    put('delk' + i, del.getAttribute('href'));
    put('delete_shown' + i, getComputedStyle(rows[i].cells[1]).display);
  }
  put('images', d.getElementsByTagName('img').length);
  put('bold', d.getElementsByTagName('b').length);
  put('hit', window.hit === undefined ? 'no' : 'yes');
  var row = rows[1];
  put('before', row.style.backgroundColor);
  row.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));
  put('over', row.style.backgroundColor);
  put('over_delete', row.cells[1].style.display);
  put('over_spacer', row.cells[2].style.display);
  row.dispatchEvent(new MouseEvent('mouseout', {bubbles: true}));
  put('out', row.style.backgroundColor);
  put('out_delete', row.cells[1].style.display);
  put('out_spacer', row.cells[2].style.display);
  document.getElementById('out').textContent = out.join('\n');
});
</script></body></html>
)";

// Decodes each %XX pair into a single byte. The UTF-8 that encodeURIComponent produced therefore
// comes back as the same bytes: "%E4%B8%AD" yields the three bytes of 中. A '%' too near the end to
// have two digits after it is kept as it is.
std::string percent_decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reads the command's standard output until end of file. If popen fails, the result is empty.
std::string run(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

std::map<std::string, std::string> probe(const std::string& chromium, const TempFolder& folder) {
    folder.put("probe.htm", probe_page);
    const std::string command = "timeout 120 '" + chromium +
                                "' --headless --no-sandbox --disable-gpu --no-first-run"
                                " --disable-background-networking --disable-component-update --disable-sync"
                                " --disable-quic --allow-file-access-from-files --user-data-dir='" +
                                folder.file("profile") + "' --dump-dom 'file://" + folder.file("probe.htm") +
                                "' 2>'" + folder.file("chromium.log") + "'";
    const std::string dom = run(command);
    const std::string start = "<pre id=\"out\">";
    const std::size_t from = dom.find(start);
    std::map<std::string, std::string> seen;
    if (from == std::string::npos) return seen;
    // Takes the text between the out element's opening tag and the next "</pre>", one key=value
    // per line.
    std::istringstream lines(dom.substr(from + start.size(), dom.find("</pre>", from) - from - start.size()));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t eq = line.find('=');
        // Splits at the first '=' only. The values were URI-encoded, so any '=' inside them reads
        // "%3D".
        if (eq != std::string::npos) seen[line.substr(0, eq)] = percent_decoded(line.substr(eq + 1));
    }
    return seen;
}

TEST(ListPageInBrowser, ShowsEveryRowWithItsLinksAndHighlightsTheRowUnderThePointer) {
    const std::string chromium = find_chromium();
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed";

    TempFolder folder;
    // The probe loads c.htm from this folder, so render_list for the network list must write it
    // there.
    const PlayLists lists(folder.path());
    // Added oldest first: the page lists them newest first.
    const std::vector<std::string> names{"<img src=x onerror=parent.hit=1>", "a b=c 'x' & \"y\"", "<b>bold</b>",
                                         "plain"};
    for (std::size_t i = 0; i < names.size(); ++i)
        lists.add_network_task(static_cast<int>(i + 1), names[i], "e", "l", 1, 1, 0);
    lists.render_list(ListKind::network);

    const auto seen = probe(chromium, folder);
    ASSERT_FALSE(seen.empty()) << "no result from the browser; see " << folder.get("chromium.log");
    ASSERT_EQ(seen.at("rows"), std::to_string(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string row = std::to_string(i);
        // Rows come newest first, so row i holds names[size-1-i]. Its links are numbered by the
        // row's position, starting from 1.
        const std::string& name = names[names.size() - 1 - i];
        const std::string line = std::to_string(i + 1);
        EXPECT_EQ(seen.at("title" + row), name);
        // The visible text only has to end with the first 18 characters of the name, so a longer
        // name may be cut.
        EXPECT_TRUE(seen.at("text" + row).ends_with(name.substr(0, 18))) << seen.at("text" + row);
        EXPECT_EQ(seen.at("open" + row), "open://" + line);
        EXPECT_EQ(seen.at("delk" + row), "delk://" + line);
        EXPECT_EQ(seen.at("delete_shown" + row), "none");
    }
    // Each row has one img, its delete icon; an img from the first name would raise the count.
    EXPECT_EQ(seen.at("images"), std::to_string(names.size())) << "only the delete icons are images";
    EXPECT_EQ(seen.at("bold"), "0");
    EXPECT_EQ(seen.at("hit"), "no");

    // While the pointer is over the row, its colour changes, the delete cell shows and the spacer
    // hides. Moving off the row restores all three.
    EXPECT_EQ(seen.at("before"), "rgb(238, 238, 238)");
    EXPECT_EQ(seen.at("over"), "rgb(214, 238, 175)");
    EXPECT_EQ(seen.at("over_delete"), "block");
    EXPECT_EQ(seen.at("over_spacer"), "none");
    EXPECT_EQ(seen.at("out"), "rgb(238, 238, 238)");
    EXPECT_EQ(seen.at("out_delete"), "none");
    EXPECT_EQ(seen.at("out_spacer"), "block");
}

}  // namespace
