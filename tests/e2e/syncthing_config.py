# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
"""Makes a generated Syncthing configuration a private one for a test.

    syncthing_config.py HOME LISTEN_PORT GUI_PORT API_KEY FOLDER OTHER_ID OTHER_PORT

Listens and serves its API on 127.0.0.1 only; discovery, relays, NAT traversal,
usage reports, crash reports and upgrades off; a lost connection tried again every
five seconds; the other device at a static 127.0.0.1 address; one folder "notes"
at FOLDER shared with it, watched with a one-second delay, and conflict copies kept
(an element left out here would turn them off).
"""
import sys
import xml.etree.ElementTree as ElementTree


def set_text(parent, tag, text):
    element = parent.find(tag)
    if element is None:
        element = ElementTree.SubElement(parent, tag)
    element.text = text


def main():
    home, listen_port, gui_port, api_key, folder, other_id, other_port = sys.argv[1:8]
    path = f"{home}/config.xml"
    tree = ElementTree.parse(path)
    root = tree.getroot()
    own_id = root.find("device").get("id")

    gui = root.find("gui")
    gui.set("tls", "false")
    set_text(gui, "address", f"127.0.0.1:{gui_port}")
    set_text(gui, "apikey", api_key)

    options = root.find("options")
    for listen in options.findall("listenAddress"):
        options.remove(listen)
    set_text(options, "listenAddress", f"tcp://127.0.0.1:{listen_port}")
    for tag, value in (("globalAnnounceEnabled", "false"), ("localAnnounceEnabled", "false"),
                       ("relaysEnabled", "false"), ("natEnabled", "false"), ("urAccepted", "-1"),
                       ("urSeen", "3"), ("autoUpgradeIntervalH", "0"), ("startBrowser", "false"),
                       ("crashReportingEnabled", "false"), ("reconnectionIntervalS", "5")):
        set_text(options, tag, value)

    other = ElementTree.SubElement(root, "device", id=other_id, name="other", compression="metadata",
                                   introducer="false")
    set_text(other, "address", f"tcp://127.0.0.1:{other_port}")

    shared = ElementTree.Element("folder", id="notes", label="notes", path=folder, type="sendreceive",
                                 rescanIntervalS="3600", fsWatcherEnabled="true", fsWatcherDelayS="1")
    set_text(shared, "maxConflicts", "10")
    for device in (own_id, other_id):
        ElementTree.SubElement(shared, "device", id=device)
    root.insert(0, shared)
    tree.write(path)


main()
