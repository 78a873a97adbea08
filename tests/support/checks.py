"""One way for a test script to report its checks: each printed as "ok" or "FAIL" as it is
made, then a count and the exit code; and waiting for what a check looks at."""
import sys
import time

passes = []
failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message, flush=True)
    (passes if condition else failures).append(message)
    return condition


def verdict():
    """Prints the count and exits: 1 if any check failed, or if none was made."""
    print("%d passed, %d failed" % (len(passes), len(failures)))
    sys.exit(1 if failures or not passes else 0)


def wait_for(predicate, timeout):
    """The first true value of `predicate()`, asked every 50 ms; None after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return None
