{
  "name": "VertexColor",
  "vertex": "#version 300 es\nlayout(location = 0) in vec3 a_Position;\nlayout(location = 3) in vec4 a_Color;\nuniform mat4 u_MVP;\nuniform float _PointSize;\nout vec4 v_Color;\nvoid main() {\n    v_Color = a_Color;\n    gl_PointSize = _PointSize;\n    gl_Position = u_MVP * vec4(a_Position, 1.0);\n}\n",
  "fragment": "#version 300 es\nprecision mediump float;\nin vec4 v_Color;\nout vec4 o_Color;\nvoid main() { o_Color = v_Color; }\n",
  "queue": 2000,
  "blend": "opaque",
  "zWrite": true,
  "cull": 0,
  "properties": {
    "_PointSize": 4
  }
}
