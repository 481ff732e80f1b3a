"""Stand-in for the installation's Python host in the server library's tests.

Speaks the host's JSON lines on standard input and output (standard library
only; numpy for the "arrays" request), answers the requests the tests send,
calls back into the engine when asked, and misbehaves on demand: it exits in
the middle of a request, writes a broken line, stalls, stops reading, leaves a
process of its own behind or writes without line feeds. The plugin names of "init" steer its start.
"""

import json
import os
import sys
import time

inits = 0
init_payload = None
edit_flow = False  # plugin "edit-flow": "edit" runs a whole speech edit through the engine calls
held = []     # ids of "hold" requests, answered after the next "release"
backlog = []  # messages read while waiting for the answers to calls
next_call = 0


def send(message):
    sys.stdout.write(json.dumps(message, separators=(",", ":")) + "\n")
    sys.stdout.flush()


def read_message():
    line = sys.stdin.readline()
    if not line:
        sys.exit(0)
    return json.loads(line)


def reply(message, result):
    send({"id": message["id"], "status": "ok", "result": result})


def call_engine(calls):
    """Sends all calls at once and returns their answers in the order sent."""
    global next_call
    ids = []
    for call in calls:
        call = dict(call)
        if "call" not in call:
            next_call += 1
            call["call"] = next_call
        ids.append(call["call"])
        send(call)
    answers = [None] * len(ids)
    while any(answer is None for answer in answers):
        message = read_message()
        if "call" in message and message["call"] in ids:
            answers[ids.index(message["call"])] = message
        else:
            backlog.append(message)
    return answers


def array_facts(answer):
    """An answer with each list member replaced by its numpy shape and dtype kind."""
    import numpy as np
    facts = {}
    for key, value in answer.items():
        if isinstance(value, list):
            array = np.asarray(value)
            facts[key] = {"shape": list(array.shape), "kind": array.dtype.kind}
        else:
            facts[key] = value
    return facts


def failed(message, answers):
    """Passes the first failed engine call on as the request's error; True when one failed."""
    for answer in answers:
        if answer["status"] != "ok":
            send({"id": message["id"], "status": "error", "code": answer["code"], "message": answer["message"]})
            return True
    return False


def edit(message):
    """A speech edit the way the host's edit plugin runs one: the upload decoded and
    encoded, the target checked, frames 1 and 2 generated anew, the codes decoded."""
    import base64
    import tempfile
    request = message["request"]
    work = tempfile.mkdtemp()  # under TMPDIR, the host's work directory
    upload = os.path.join(work, "upload")
    with open(upload, "wb") as f:
        f.write(base64.b64decode(request["audio_base64"]))
    answers = call_engine([
        {"op": "decode_audio", "audio": upload, "out": os.path.join(work, "original.wav")},
        {"op": "encode", "audio": upload, "max_seconds": 10},
        {"op": "check", "target_text": request["target_text"]},
    ])
    if failed(message, answers):
        return
    window = answers[1]["codes"]
    span = [1, 2]
    fill = call_engine([{
        "op": "fill", "text": request["target_text"], "language": "en_us", "sampling": {"temperature": 0},
        "seed": 1, "spans": [span], "fills": [], "min_frames": 1, "max_tokens": 8, "window_codes": window,
    }])
    if failed(message, fill):
        return
    rows, k = fill[0]["rows"], len(window[0])
    # Undo the delay pattern; codes outside the codebook (end and pad ids) become 0.
    frames = [[rows[t + c][c] if rows[t + c][c] < 4096 else 0 for c in range(k)] for t in range(len(rows) - k + 1)]
    edited = window[:span[0]] + frames + window[span[0] + span[1]:]
    out = os.path.join(work, "edited.wav")
    if failed(message, call_engine([{"op": "decode", "codes": edited, "out": out}])):
        return
    with open(out, "rb") as f:
        audio = base64.b64encode(f.read()).decode()
    reply(message, {"audio_base64": audio, "frames": len(edited), "filled": len(frames)})


def start(message):
    global inits, init_payload, edit_flow
    inits += 1
    init_payload = message
    plugins = []
    for name in message.get("plugins", []):
        if name == "fail-init":
            send({"id": message["id"], "status": "error", "code": 500, "message": "init refused"})
            return
        if name == "bad-plugin":
            plugins.append(5)
        elif name == "stall-init":
            time.sleep(3600)
        elif name == "edit-flow":
            edit_flow = True
        elif name.startswith("keepalive:"):
            plugins.append({"keepalive_paths": name[len("keepalive:"):].split(",")})
    reply(message, {"plugins": plugins})


def handle(message):
    op = message.get("op")
    if op == "init":
        start(message)
    elif op == "echo":
        reply(message, {"id": message["id"], "inits": inits, "init": init_payload, "pid": os.getpid(),
                        "request": message.get("request")})
    elif op == "environment":
        fds = {}
        for fd in os.listdir("/proc/self/fd"):
            try:
                fds[fd] = os.readlink("/proc/self/fd/" + fd)
            except OSError:
                pass  # the listing's own descriptor, closed by now
        reply(message, {"environment": dict(os.environ), "argv": sys.argv, "fds": fds})
    elif op == "calls":
        reply(message, {"answers": call_engine(message["calls"])})
    elif op == "arrays":
        reply(message, {"answers": [array_facts(answer) for answer in call_engine(message["calls"])]})
    elif op == "edit" and edit_flow:
        edit(message)
    elif op in ("edit_transcribe", "edit_align", "edit"):
        reply(message, {"op": op, "request": message["request"]})
    elif op == "reply":
        send(dict(message["reply"], id=message["id"]))
    elif op == "line":
        sys.stdout.write(message["line"] + "\n")
        reply(message, {})
    elif op == "hold":
        held.append(message["id"])
    elif op == "release":
        reply(message, {"released": len(held)})
        while held:
            request_id = held.pop(0)
            send({"id": request_id, "status": "ok", "result": {"held": request_id}})
    elif op == "exit":
        sys.stdout.flush()
        os._exit(3)
    elif op == "broken":
        # Dies in the middle of writing its reply.
        sys.stdout.write('{"id": %d, "status": "o' % message["id"])
        sys.stdout.flush()
        os._exit(1)
    elif op == "garbled":
        # A reply that does not parse; the host itself goes on.
        sys.stdout.write('{"id": %d, "status": ok}\n' % message["id"])
        sys.stdout.flush()
    elif op == "stall":
        time.sleep(3600)
    elif op == "deaf":
        # Answers, then reads nothing more.
        reply(message, {})
        time.sleep(3600)
    elif op == "spawn-stall":
        # A process of its own that keeps our output open, then silence.
        import subprocess
        child = subprocess.Popen(["sleep", "3600"])
        with open(message["pid_file"], "w") as f:
            f.write(str(child.pid))
        time.sleep(3600)
    elif op == "flood":
        # Output without a line feed.
        block = "z" * 65536
        for _ in range(message["blocks"]):
            sys.stdout.write(block)
        sys.stdout.flush()
        time.sleep(3600)
    else:
        send({"id": message["id"], "status": "error", "code": 400, "message": "unknown op " + str(op)})


def main():
    while True:
        handle(backlog.pop(0) if backlog else read_message())


main()
