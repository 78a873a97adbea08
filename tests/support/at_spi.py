"""The program as assistive technology reads it: its tree on the accessibility bus, the relations
between its nodes and the events it sends. Runs under /usr/bin/python3, which has pyatspi, on
a bus the caller starts (dbus-run-session) with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 set for the
program.

As a tool, `at_spi.py [APP]` prints the tree of the running APP (default farbkreis) on the
session bus: role, name, description and relations of every node, one line each.
"""
import sys
import time


def find_app(name="farbkreis", timeout=15.0):
    """The application's node once it is on the bus and shows its first window, or None."""
    import pyatspi
    deadline = time.monotonic() + timeout
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.1)


def descendants(node):
    """Every node below `node`, depth first in tree order."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def label_names(app):
    """Names of the application's labels, in tree order."""
    return [node.name for node in descendants(app) if node.getRoleName() == "label"]


def relations(node):
    """{relation name: [target, ...]}, e.g. {"labelled by": [<the field label>]}. Qt sends
    one relation per target, so one kind may come several times."""
    import pyatspi
    found = {}
    for relation in node.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType()).lower().replace("_", " ")
        found.setdefault(kind, []).extend(
            relation.getTarget(i) for i in range(relation.getNTargets()))
    return found


def describe(node):
    """One line: role, name, description and relations with their targets' names."""
    line = "%s %r" % (node.getRoleName(), node.name)
    if node.description:
        line += " (%s)" % node.description
    for kind, targets in sorted(relations(node).items()):
        line += " [%s: %s]" % (kind, ", ".join(repr(t.name) for t in targets))
    return line


def dump(app):
    """The tree below `app` as indented lines."""
    lines = []

    def walk(node, depth):
        lines.append("  " * depth + describe(node))
        for child in node:
            if child is not None:
                walk(child, depth + 1)
    walk(app, 0)
    return lines


class Events:
    """Collects the events of the given kinds (e.g. "object:property-change:accessible-name") while
    the caller waits for them, in the order the bus delivers them. Each is kept as `record(event)`
    returns it, by default (source node, the source's name when the event came): Qt's
    name-change event carries the node, not its new name, so the name is asked for as the event
    is delivered, and the caller changes nothing more until it has the event. A kind this bus
    does not know is left out."""

    def __init__(self, *kinds, record=None):
        import pyatspi
        self.kinds = []
        self.received = []
        record = record or (lambda event: (event.source, event.source.name))
        self._listener = lambda event: self.received.append(record(event))
        for kind in kinds:
            try:
                pyatspi.Registry.registerEventListener(self._listener, kind)
                self.kinds.append(kind)
            except Exception:  # an older bus
                pass

    def close(self):
        import pyatspi
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self._listener, kind)

    def pump(self):
        """Delivers what the bus holds for us now."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, condition, timeout=5.0):
        """Pumps until `condition(received)` holds or the timeout passes; returns whether it
        held."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            if condition(self.received):
                return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.01)


if __name__ == "__main__":
    found = find_app(sys.argv[1] if len(sys.argv) > 1 else "farbkreis")
    if found is None:
        sys.exit("the application is not on the accessibility bus")
    print("\n".join(dump(found)))
