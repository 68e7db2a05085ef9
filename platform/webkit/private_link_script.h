#pragma once
// Runs in every document of a pane: a click on a link whose address has a scheme of the
// program's own (none the engine knows) is held back and reported with the address as the
// page wrote it. The engine would otherwise parse such an address as a URL first, and a
// game link carrying "http://" inside it comes out of that with the colon dropped.
namespace desktop {

inline constexpr const char* private_link_handler = "panePrivateLink";

inline constexpr const char* private_link_script = R"js(
addEventListener('click', function (event) {
  if (event.defaultPrevented || event.button !== 0) return;
  var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;
  if (!link) return;
  var address = link.getAttribute('href');
  var scheme = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(address);
  if (!scheme || /^(https?|file|about|javascript|data|blob|mailto)$/i.test(scheme[1])) return;
  event.preventDefault();
  window.webkit.messageHandlers.panePrivateLink.postMessage(address);
}, true);
)js";

}  // namespace desktop
