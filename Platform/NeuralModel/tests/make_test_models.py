#!/usr/bin/env python3
"""Writes the tiny ONNX models the neural tests and benchmarks run, and turns chosen node
tests of libonnx-testdata into text tensors a C++ test can read.

usage: make_test_models.py OUTPUT_DIR ONNX_TESTDATA_NODE_DIR
"""

import os
import shutil
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = 11


def save(graph, path):
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", OPSET)])
    model.ir_version = 6
    onnx.checker.check_model(model)
    onnx.save(model, path)


def image_input(channels, size):
    return helper.make_tensor_value_info("input", TensorProto.FLOAT, [1, channels, size, size])


def output(name, shape):
    return helper.make_tensor_value_info(name, TensorProto.FLOAT, shape)


def conv(name, source, target, weight, bias, pads=None):
    weight = np.asarray(weight, np.float32)
    initializers = [numpy_helper.from_array(weight, name + "_w"),
                    numpy_helper.from_array(np.asarray(bias, np.float32), name + "_b")]
    attributes = {"kernel_shape": list(weight.shape[2:])}
    if pads:
        attributes["pads"] = pads
    node = helper.make_node("Conv", [source, name + "_w", name + "_b"], [target], name=name, **attributes)
    return node, initializers


def identity(channels, size):
    node = helper.make_node("Identity", ["input"], ["output"], name="identity")
    return helper.make_graph([node], "identity", [image_input(channels, size)],
                             [output("output", [1, channels, size, size])])


def one_minus(channels, size):
    # 1 - x per channel: a 1x1 convolution of weight -1 and bias 1.
    weight = -np.eye(channels, dtype=np.float32).reshape(channels, channels, 1, 1)
    node, init = conv("one_minus", "input", "output", weight, np.ones(channels))
    return helper.make_graph([node], "one_minus", [image_input(channels, size)],
                             [output("output", [1, channels, size, size])], init)


def constant(channels, size, values):
    # The values whatever the picture: the pooled picture times zero plus the values.
    values = np.asarray(values, np.float32)
    pool = helper.make_node("GlobalAveragePool", ["input"], ["pooled"], name="pool")
    node, init = conv("values", "pooled", "output", np.zeros((len(values), channels, 1, 1)), values)
    return helper.make_graph([pool, node], "constant", [image_input(channels, size)],
                             [output("output", [1, len(values), 1, 1])], init)


def constant_map(channels, size, value):
    weight = np.zeros((1, channels, 1, 1), np.float32)
    node, init = conv("map", "input", "output", weight, [value])
    return helper.make_graph([node], "constant_map", [image_input(channels, size)],
                             [output("output", [1, 1, size, size])], init)


def mean_score(channels, size):
    # The mean of all samples: pooled per channel, then averaged over the channels.
    pool = helper.make_node("GlobalAveragePool", ["input"], ["pooled"], name="pool")
    node, init = conv("mean", "pooled", "output", np.full((1, channels, 1, 1), 1.0 / channels), [0.0])
    return helper.make_graph([pool, node], "mean_score", [image_input(channels, size)],
                             [output("output", [1, 1, 1, 1])], init)


def tagger(channels, size, scores, scores_layer):
    # Layer scores_layer gives the scores; the model's own output is half of them, so a test
    # sees which of the two it was given.
    scores = np.asarray(scores, np.float32)
    count = len(scores)
    pool = helper.make_node("GlobalAveragePool", ["input"], ["pooled"], name="pool")
    nodes, inits = [pool], []
    node, init = conv("scores", "pooled", "t1", np.zeros((count, channels, 1, 1)), scores)
    nodes.append(node)
    inits += init
    eye = np.eye(count, dtype=np.float32).reshape(count, count, 1, 1)
    for layer in range(2, scores_layer + 1):
        node, init = conv("pass%d" % layer, "t%d" % (layer - 1), "t%d" % layer, eye, np.zeros(count))
        nodes.append(node)
        inits += init
    node, init = conv("half", "t%d" % scores_layer, "output", eye * 0.5, np.zeros(count))
    nodes.append(node)
    inits += init
    return helper.make_graph(nodes, "tagger", [image_input(channels, size)],
                             [output("output", [1, count, 1, 1])], inits)


def small_conv(channels, size):
    rng = np.random.default_rng(7)
    first, init1 = conv("conv1", "input", "hidden", rng.normal(0, 0.2, (8, channels, 3, 3)), rng.normal(0, 0.1, 8),
                        [1, 1, 1, 1])
    relu = helper.make_node("Relu", ["hidden"], ["hidden_relu"], name="relu")
    second, init2 = conv("conv2", "hidden_relu", "output", rng.normal(0, 0.2, (channels, 8, 3, 3)),
                         rng.normal(0, 0.1, channels), [1, 1, 1, 1])
    return helper.make_graph([first, relu, second], "small_conv", [image_input(channels, size)],
                             [output("output", [1, channels, size, size])], init1 + init2)


def face_proposal(channels, size, offsets=(0, 0, 0, 0)):
    # One cell per 12 x 12 window two pixels apart; the face score is 10 x the window's mean - 9,
    # so only a window of all ones passes 0.6; the four edge offsets are constants.
    weight = np.zeros((5, channels, 12, 12), np.float32)
    weight[0] = 10.0 / (channels * 144)
    node, init = conv("proposal", "input", "conv", weight, [-9.0] + list(offsets))
    node.attribute.append(helper.make_attribute("strides", [2, 2]))
    cells = (size - 12) // 2 + 1
    return helper.make_graph([node], "face_proposal", [image_input(channels, size)],
                             [output("conv", [1, 5, cells, cells])], init)


def face_refine_where(channels, size, columns):
    # Passes a crop whose columns (a slice) of the middle rows are all ones, with no offsets.
    weight = np.zeros((5, channels, size, size), np.float32)
    rows = slice(size // 4, size - size // 4)
    count = (columns.stop - columns.start) * (rows.stop - rows.start) * channels
    weight[0, :, rows, columns] = 10.0 / count
    node, init = conv("refine", "input", "conv", weight, [-9.0, 0, 0, 0, 0])
    return helper.make_graph([node], "face_refine", [image_input(channels, size)],
                             [output("conv", [1, 5, 1, 1])], init)


MODELS = {
    "identity-1x8": identity(1, 8),
    "identity-3x8": identity(3, 8),
    "identity-4x8": identity(4, 8),
    "identity-3x256": identity(3, 256),
    "one-minus-1x256": one_minus(1, 256),
    "constant-half-1x256": constant(1, 256, [0.5]),
    "constant-zero-1x256": constant(1, 256, [0.0]),
    "constant-one-1x256": constant(1, 256, [1.0]),
    "constant-six-3x256": constant(3, 256, [0.25, -0.5, 0.75, 1.0, -1.25, 1.5]),
    "colorizer-1x256": constant(1, 256, [-0.2, 0.999, 1.5]),
    "haze-049-3x256": constant(3, 256, [0.49]),
    "haze-050-3x256": constant(3, 256, [0.5]),
    "haze-neg050-3x256": constant(3, 256, [-0.5]),
    "horizon-one-1x256": constant(1, 256, [0.3]),
    "horizon-rising-1x256": constant(1, 256, [0.2, 0.9, 0.7]),
    "horizon-falling-1x256": constant(1, 256, [0.7, 0.9, 0.2]),
    "mean-score-3x224": mean_score(3, 224),
    "map-3x512": constant_map(3, 512, 0.25),
    "tagger-3x256": tagger(3, 256, [0.9, 0.1, 0.708], 68),
    # More scores than the tag list has names: 0, 57 and 59 pass the threshold.
    "tagger-long-3x256": tagger(3, 256, [0.9 if i in (0, 57, 59) else 0.1 for i in range(60)], 68),
    # The face detector's three stages: score and four edge offsets.
    "face-proposal-3x64": face_proposal(3, 64),
    "face-refine-3x24": constant(3, 24, [0.9, 0.0, 0.0, 0.0, 0.0]),
    "face-output-3x48": constant(3, 48, [0.95, 0.0, 0.0, 0.0, 0.0]),
    "face-short-3x24": constant(3, 24, [0.9, 0.0, 0.0, 0.0]),
    # Boxes pushed half their width past the left or the right edge, and refine networks that
    # pass only a crop whose face lies in its right or left half.
    "face-proposal-wider-left-3x64": face_proposal(3, 64, (-0.5, 0, 0, 0)),
    "face-proposal-wider-right-3x64": face_proposal(3, 64, (0, 0, 0.5, 0)),
    "face-refine-right-3x24": face_refine_where(3, 24, slice(12, 24)),
    "face-refine-left-3x24": face_refine_where(3, 24, slice(0, 12)),
}
for size in (224, 256, 512):
    MODELS["identity-3x%d" % size] = identity(3, size)
    MODELS["conv-3x%d" % size] = small_conv(3, size)

# Node tests of the ONNX suite that OpenCV 4.6 imports, checked through the float path.
ORACLE_CASES = ["test_relu", "test_sigmoid", "test_add", "test_mul", "test_basic_conv_with_padding",
                "test_conv_with_strides_padding", "test_globalaveragepool"]


def write_tensor(path, name, array):
    array = np.asarray(array, np.float32)
    with open(path, "w") as out:
        out.write(name + "\n")
        out.write(" ".join(str(d) for d in array.shape) + "\n")
        out.write(" ".join(repr(float(v)) for v in array.ravel()) + "\n")


def oracle(case, source, target):
    os.makedirs(target, exist_ok=True)
    model = onnx.load(os.path.join(source, "model.onnx"))
    shutil.copy(os.path.join(source, "model.onnx"), os.path.join(target, "model.onnx"))
    data = os.path.join(source, "test_data_set_0")
    for kind, values in (("input", model.graph.input), ("output", model.graph.output)):
        for i, info in enumerate(values):
            tensor = onnx.TensorProto()
            with open(os.path.join(data, "%s_%d.pb" % (kind, i)), "rb") as pb:
                tensor.ParseFromString(pb.read())
            write_tensor(os.path.join(target, "%s_%d.txt" % (kind, i)), info.name, numpy_helper.to_array(tensor))


def main():
    out, node_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name, graph in MODELS.items():
        save(graph, os.path.join(out, name + ".onnx"))
    for case in ORACLE_CASES:
        oracle(case, os.path.join(node_dir, case), os.path.join(out, "oracle", case))


if __name__ == "__main__":
    main()
